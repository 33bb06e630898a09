#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

#include <string>
#include <unordered_map>

namespace engine {

class BitmapFont;

/// Reads each font file once. Labels keep their font when the cache is emptied.
class BitmapFontCache : public Singleton<BitmapFontCache> {
public:
    /// Null when the file or its picture is missing or damaged.
    BitmapFont* getFont(const std::string& fileName);
    void removeAllFonts();

private:
    std::unordered_map<std::string, RefPtr<BitmapFont>> _fonts;
};

} // namespace engine
