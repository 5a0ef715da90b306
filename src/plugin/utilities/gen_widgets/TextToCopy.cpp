/*
 * Reads the text-to-copy state and source text from the host's services, with 0 and an empty
 * string when a service is absent, and checks a text against the word limit.
 */
#include "plugin/utilities/gen_widgets/TextToCopy.h"

#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/ITextGenerationUtils.h"
#include "hostlib/object_model/Utils.h"

#include <cctype>

namespace TextToCopy {

uint32_t ReadState()
{
    const Utils<IGeneratedAssetUtils> service;
    return service ? service->GetTextToCopyState() : 0;
}

bool ExceedsWordLimit(std::string_view text)
{
    int32_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        // The cast matters: isspace is undefined for negative values, which bytes above 127 can be
        // as plain char.
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            inWord = false;
            continue;
        }
        if (inWord)
            continue;
        inWord = true;
        // Counted at a word's first byte: 1500 words pass, and the start of word 1501 ends the
        // scan.
        if (++words > kMostWords)
            return true;
    }
    return false;
}

std::string ReadSourceText()
{
    std::string text;
    if (const Utils<ITextGenerationUtils> source; source)
        source->GetSourceText(text);
    return text;
}

} // namespace TextToCopy
