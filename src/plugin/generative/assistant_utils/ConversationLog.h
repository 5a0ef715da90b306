#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// One plain-text log file for each conversation of the assistant, in the user's cache folder: a header, the raw
/// traffic with the prediction service, and closing lines. Lines written while no file is open wait in memory and
/// go at the top of the next file opened. Not for use from two threads at once.
class ConversationLog {
public:
    static constexpr char kFolderName[] = "CreativeAssistantLogs";

    ConversationLog() = default;
    ~ConversationLog() { CloseConversationLog(); }
    ConversationLog(const ConversationLog&) = delete;
    ConversationLog& operator=(const ConversationLog&) = delete;

    /// Closes the open log, then opens (for appending) the log of `conversationId`. An empty identifier, or one that
    /// is not a plain file name, leaves the log closed.
    void OpenConversationLog(const std::string& conversationId);
    void CloseConversationLog();
    void WriteLogLine(const std::string& line);

    [[nodiscard]] bool IsOpen() const { return m_stream.is_open(); }
    [[nodiscard]] const std::string& GetLogFilePath() const { return m_path; }
    [[nodiscard]] const std::vector<std::string>& GetPendingLines() const { return m_pending; }

private:
    std::ofstream m_stream;
    std::string m_path;
    std::vector<std::string> m_pending;
};
