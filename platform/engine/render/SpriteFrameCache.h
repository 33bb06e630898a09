#pragma once

#include "engine/base/Singleton.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The frames of the loaded sprite sheets (property lists of format 2 or 3), by name.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    // Sheets. Live sprites keep their picture when its sheet is removed.
    /// False, and reported once, when the sheet or its picture is missing or damaged. A name that is taken keeps its
    /// frame. Adding a loaded sheet again is cheap.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const;
    void removeSpriteFramesFromFile(const std::string& sheetFile);
    void removeSpriteFrames();

    // Frames.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Null, without a report, when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// The frame of that name, or else the whole picture file of that name; null, and reported once, for neither.
    SpriteFrame* findPicture(const std::string& name) const;

private:
    using Frames = std::unordered_map<std::string, RefPtr<SpriteFrame>>;

    Frames _frames;
    std::unordered_map<std::string, Frames> _sheets;
};

} // namespace engine
