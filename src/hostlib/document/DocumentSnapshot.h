#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/document/TextStyle.h"

#include <string>
#include <vector>

/// What a document held at one moment, as plain values: work on another thread reads this, never the document.
class DocumentSnapshot {
public:
    enum class ItemKind { kEmpty, kText, kPicture, kGroup };

    struct Item {
        UID uid = kInvalidUID;
        ItemKind kind = ItemKind::kEmpty;
        ZqRect bounds;
        /// The text of a text frame, or the file name of a picture frame's picture.
        std::string content;
        TextStyle style;
        /// The group it stands in; `kInvalidUID` for an item of the layer.
        UID parent = kInvalidUID;
    };
    struct Spread {
        UID uid = kInvalidUID;
        std::vector<ZqRect> pages;
        /// Back to front, groups before their children.
        std::vector<Item> items;
    };

    std::string name;
    std::string identifier;
    std::vector<Spread> spreads;
};
