/*
 * Keeps one log file open at a time and holds back lines that arrive while none is open.
 * WriteLogLine sends a line either to the stream or to the pending list, and a successful
 * OpenConversationLog empties that list into the new file below its header. Opening closes the
 * previous log first, and the destructor closes the last one, so each closed log gets its closing
 * lines.
 */
#include "plugin/generative/assistant_utils/ConversationLog.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"

#include <ctime>
#include <iostream>

namespace {

constexpr char kSeparator[] = "=================================================";

std::string LocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[100];
    // The format takes 19 characters for a four-digit year, well within the buffer. strftime
    // returns the length without the terminating zero.
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

/// The identifier comes from the service, so it may only name a file inside the log folder.
bool IsPlainFileName(const std::string& name)
{
    // Two dots are refused anywhere in the name, so "a..b" is rejected although it has no
    // separator.
    return name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos
           && name.find('\0') == std::string::npos;
}

} // namespace

void ConversationLog::OpenConversationLog(const std::string& conversationId)
{
    // Closing comes before the test for an empty identifier, so an empty one serves to end the
    // current log.
    CloseConversationLog();
    if (conversationId.empty())
        return;

    const TyFile folder = FileUtils::GetAppLocalCachedDataFolder(ZqString::Literal(kFolderName));
    if (folder.IsEmpty()) {
        std::cerr << "ERROR: Failed to get Tessary cache directory for logs\n";
        return;
    }
    const std::string folderPath = folder.GetPath().string();
    if (!folder.Exists() && !FileUtils::CreateFolderIfNeeded(folder)) {
        std::cerr << "ERROR: Failed to create log directory: " << folderPath << "\n";
        return;
    }

    const std::string fileName = conversationId + ".log";
    TyFile file = folder;
    FileUtils::AppendPath(&file, ZqString::Literal(fileName));
    const std::string path = file.GetPath().string();
    // A refused name skips the open and falls into the same error branch as a failed one. The
    // pending lines are kept there for the next file that opens.
    if (IsPlainFileName(conversationId))
        m_stream.open(path, std::ios::out | std::ios::app);
    if (!m_stream.is_open()) {
        std::cerr << "ERROR: Failed to open log file for writing: " << path << "\n"
                  << "  Check file permissions and disk space\n";
        return;
    }
    m_path = path;

    const std::string started = LocalTimeText();
    m_stream << kSeparator << "\n"
             << "Creative Assistant Log\n"
             << "Conversation ID: " << conversationId << "\n"
             << "Started: " << started << "\n"
             << kSeparator << "\n";
    for (const std::string& line : m_pending)
        m_stream << line << "\n";
    m_pending.clear();
    m_stream.flush();
}

void ConversationLog::CloseConversationLog()
{
    // Returning early lets the destructor and OpenConversationLog call this without asking whether
    // a log is open.
    if (!m_stream.is_open())
        return;
    m_stream << kSeparator << "\n"
             << "Log closed: " << LocalTimeText() << "\n"
             << kSeparator << "\n";
    m_stream.close();
    m_path.clear();
}

void ConversationLog::WriteLogLine(const std::string& line)
{
    if (!m_stream.is_open()) {
        m_pending.push_back(line);
        return;
    }
    m_stream << line << "\n";
    // Flushing after each line hands it to the system at once, so it does not wait in the stream's
    // buffer for the close.
    m_stream.flush();
}
