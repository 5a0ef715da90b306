/*
 * Keeps localized texts by key and loads them from a stream that holds either a binary dictionary
 * or lines of text. Loading looks for the magic, then gives the stream to the binary reader or
 * parses each line into AddEntry. Entries live in hash chains or, once a block has been merged, in
 * the block store; blockMode_ decides which of the two is used for adding, counting and finding.
 */
#include "libs/localized_strings/Dictionary.h"

#include "libs/localized_strings/BinaryDictionaryReader.h"
#include "libs/localized_strings/DictionaryReader.h"
#include "libs/localized_strings/UnescapeLocalizedText.h"

#include <istream>
#include <limits>

namespace hollin_private {

namespace {

constexpr char16_t kByteOrderMark = u'\uFEFF';

bool StartsWithMagic(std::istream& stream)
{
    std::string bytes(kBinaryMagic.size(), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const bool binary = stream.gcount() == static_cast<std::streamsize>(bytes.size()) && bytes == kBinaryMagic;
    // A file shorter than the magic sets the fail bit, and seekg would fail until it is cleared.
    // The rewind lets either reader begin at the first byte.
    stream.clear();
    stream.seekg(0);
    return binary;
}

/// Between the first `"` that no `\` precedes and the next such `"`; the whole line when it has no quote.
std::u16string_view ContentOf(std::u16string_view line)
{
    const auto unescapedQuote = [&](size_t from) {
        for (size_t i = from; i < line.size(); ++i)
            if (line[i] == u'"' && (i == 0 || line[i - 1] != u'\\'))
                return i;
        return std::u16string_view::npos;
    };
    const size_t open = unescapedQuote(0);
    if (open == std::u16string_view::npos)
        return line;
    const size_t close = unescapedQuote(open + 1);
    // When the closing quote is missing, the rest of the line counts as content.
    return line.substr(open + 1, close == std::u16string_view::npos ? std::u16string_view::npos : close - open - 1);
}

} // namespace

Dictionary::Dictionary()
    : store_(std::make_shared<FastArray>())
{
}

Dictionary::~Dictionary()
{
    // Unlinked one by one: a long chain destroyed recursively could overflow the stack.
    for (auto& head : buckets_)
        while (head)
            head = std::move(head->next);
}

void Dictionary::LoadDictionaryFromStream(std::istream* stream)
{
    if (!stream) {
        Invalidate();
        return;
    }
    const auto reader = CreateDictionaryReader(*stream);
    if (StartsWithMagic(*stream)) {
        ReadBinaryDictionary(*this, *stream);
        return;
    }
    std::u16string line;
    for (bool first = true; reader->ReadLine(line); first = false) {
        // A byte-order mark opens the first line; left there, it would become part of an unquoted key.
        std::u16string_view text = line;
        if (first && text.starts_with(kByteOrderMark))
            text.remove_prefix(1);
        if (!text.empty() && line != std::u16string_view(&kByteOrderMark, 1))
            ParseDictionaryLine(text);
    }
}

void Dictionary::ParseDictionaryLine(std::u16string_view line)
{
    std::u16string_view content = ContentOf(line);
    if (content.starts_with(u'$')) {
        // One or two dollar signs in front make the dictionary invalid and the line adds no entry,
        // but loading goes on with the next line.
        if (!content.starts_with(u"$$$")) {
            Invalidate();
            return;
        }
        content.remove_prefix(3);
    }
    // Only the first equals sign splits: "$$$/a=b=c" gives the key "/a" and the value "b=c".
    // Without one, the whole content is the key and the value is empty.
    const size_t equals = content.find(u'=');
    const std::u16string_view keyUnits = content.substr(0, equals);
    std::string key(keyUnits.size(), '\0');
    // Keys are bytes, so just the low byte of each unit is kept: U+00E9 becomes E9.
    for (size_t i = 0; i < keyUnits.size(); ++i)
        key[i] = static_cast<char>(keyUnits[i] & 0xFF);
    const std::u16string_view value = equals == std::u16string_view::npos ? u"" : content.substr(equals + 1);
    AddEntry(std::move(key), UnescapeLocalizedText(value));
}

void Dictionary::AddEntry(std::string key, const std::u16string& value)
{
    if (blockMode_) {
        store_->Add(key, value);
        return;
    }
    auto& head = buckets_[HashKeyBytes(key)];
    // An older entry with the same key is unlinked first, so the newest text wins and the count
    // stays the same.
    for (std::unique_ptr<DictionaryEntry>* link = &head; *link; link = &(*link)->next) {
        if ((*link)->key != key)
            continue;
        *link = std::move((*link)->next);
        --chainedCount_;
        break;
    }
    auto entry = std::make_unique<DictionaryEntry>();
    entry->key = std::move(key);
    entry->value = MakeLocalizedStringValue(value);
    entry->next = std::move(head);
    head = std::move(entry);
    ++chainedCount_;
}

// The bucket must be inside the table, which GroupFiller checks. Keys are not compared with the
// chain; Find takes the first match, so a group added later hides equal keys behind it.
void Dictionary::PrependGroup(uint32_t bucket, std::vector<std::unique_ptr<DictionaryEntry>> group)
{
    if (group.empty())
        return;
    auto& head = buckets_[bucket];
    group.back()->next = std::move(head);
    // Linked from the back, because going forwards group[i] would already be moved out, and null,
    // when its own next is to be set.
    for (size_t i = group.size() - 1; i > 0; --i)
        group[i - 1]->next = std::move(group[i]);
    head = std::move(group.front());
    chainedCount_ += static_cast<uint32_t>(group.size());
}

void Dictionary::MergeBlock(std::unique_ptr<FastArrayBlock> block, uint32_t fileBase, std::string headerText)
{
    // Entries are numbered by signed 32-bit numbers.
    if (block->count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) - store_->TotalCount()) {
        Invalidate();
        return;
    }
    // From here on the chains are no longer searched or counted.
    blockMode_ = true;
    headerText_ = std::move(headerText);
    store_->MergeBlock(std::move(block), fileBase);
}

uint32_t Dictionary::EntryCount() const
{
    return blockMode_ ? store_->LiveCount() : chainedCount_;
}

bool Dictionary::HasKey(std::string_view key) const
{
    return Find(key).has_value();
}

// An empty optional means that the key is absent; a key whose text is empty still returns a value.
std::optional<SharedValue> Dictionary::Find(std::string_view key) const
{
    if (blockMode_) {
        const int32_t index = store_->Find(key);
        return index == FastArray::kNotFound ? std::nullopt : std::optional(store_->GetValue(index));
    }
    for (const DictionaryEntry* entry = buckets_[HashKeyBytes(key)].get(); entry; entry = entry->next.get())
        if (entry->key == key)
            return entry->value;
    return std::nullopt;
}

} // namespace hollin_private
