#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The places inside a word where a new part of it begins, as the interface language's word-break rules find them:
/// the "A" of "Save/As", the "3" of "Level3". Each point is the index of the last character before the break, with
/// a quality of 100 where letters or digits follow and 25 where anything else does.
class WordBreaks {
public:
    struct Point {
        int32_t position;
        int32_t quality;
    };

    /// An ICU locale name, as "en_US".
    explicit WordBreaks(const std::string& locale);
    ~WordBreaks();

    WordBreaks(const WordBreaks&) = delete;
    WordBreaks& operator=(const WordBreaks&) = delete;

    [[nodiscard]] std::vector<Point> Break(std::u16string_view word) const;

private:
    /// ICU's iterator, kept out of the header.
    struct Iterator;
    std::unique_ptr<Iterator> iterator_;
};
