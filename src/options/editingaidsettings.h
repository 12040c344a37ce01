#pragma once

#include <functional>

class UserStore;

/// Which editing aids are on: colour as you type, line numbers, the matching
/// tag shown and tag completion. Kept in the per-user store (section
/// "Editing Aids"), never in setupinfo.ini; all off unless the user turns
/// them on. A part of the state (state.part<EditingAidSettings>()).
struct EditingAidSettings {
    static constexpr const char *Section = "Editing Aids";
    static constexpr const char *ColourAsYouTypeKey = "Colour As You Type";
    static constexpr const char *LineNumbersKey = "Line Numbers";
    static constexpr const char *ShowMatchingTagKey = "Show Matching Tag";
    static constexpr const char *CompleteTagsKey = "Complete Tags";

    bool colourAsYouType = false;
    bool lineNumbers = false;
    bool showMatchingTag = false;
    bool completeTags = false;

    /// Set by the editing aids: brings the open documents in line with the
    /// settings after they changed.
    std::function<void()> applied;

    void load(const UserStore &store);
    void save(UserStore &store) const;
    /// Saves and applies.
    void change(UserStore &store);
};
