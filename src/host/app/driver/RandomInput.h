#pragma once

#include "host/app/driver/DriverScript.h"
#include "hostlib/menus/MenuManager.h"
#include "hostlib/object_model/Ids.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

/// Input as a user who tries everything at random might give it: moves, clicks and drags anywhere on the screen,
/// keys with and without modifiers, text, items chosen from the menu bar, actions chosen by id, and documents made,
/// opened and closed. Drawn from a seed, the same seed on the same program and profile gives the same input.
class RandomInput {
public:
    /// What the program shows now, from which the next event is drawn.
    struct Situation {
        display::Rect screen;
        bool dialogUp = false;         ///< A modal dialog waits for an answer: actions cannot be chosen.
        std::vector<ActionID> enabled; ///< The actions that can be chosen now.
        /// The items of the menu bar, asked for only when one is to be chosen: listing them takes a while. None while
        /// the bar is put away, as in presentation, where no hand can reach them.
        std::function<std::vector<ListedMenuItem>()> menuItems;
    };

    /// `documents` are the files that File > Open is given.
    RandomInput(std::uint64_t seed, std::uint32_t count, std::vector<std::filesystem::path> documents);

    [[nodiscard]] std::uint64_t Seed() const { return seed_; }
    [[nodiscard]] std::uint32_t Count() const { return count_; }
    [[nodiscard]] std::uint32_t Played() const { return played_; }
    [[nodiscard]] bool Done() const { return played_ == count_; }

    /// The next event, as a driver step. An event made of several (opening a file: the dialog, its name, Enter)
    /// gives its steps one at a time, each of them counted.
    [[nodiscard]] DriverStep Next(const Situation& now);

private:
    void Draw(const Situation& now);
    [[nodiscard]] display::Point PointOn(const display::Rect& screen);
    [[nodiscard]] std::string Chord();
    [[nodiscard]] std::string Text();
    [[nodiscard]] bool Chance(double probability);

    std::uint64_t seed_;
    std::uint32_t count_;
    std::uint32_t played_ = 0;
    std::vector<std::filesystem::path> documents_;
    std::mt19937_64 random_;
    std::deque<DriverStep> pending_;
};
