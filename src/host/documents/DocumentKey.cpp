// Each document's number for this run, by which requests made for it find it again.
#include "host/documents/DocumentBosses.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"

namespace {

class DocumentKey final : public CZqUnknown<IDocumentKey> {
public:
    explicit DocumentKey(IZqUnknown* boss)
        : CZqUnknown(boss)
        , key_(++last)
    {
    }

    [[nodiscard]] int32_t GetDocumentKey() const override { return key_; }

private:
    /// Keys are handed out on the main thread, where documents are opened.
    static inline int32_t last = 0;
    int32_t key_;
};

const AddIn kOnDocument{kDocumentBoss, {Implementation<DocumentKey>()}};

} // namespace
