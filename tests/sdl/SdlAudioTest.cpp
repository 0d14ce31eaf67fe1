// The mixer must decode every clip the build generated (Ogg Vorbis) into sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scene/AssetFolder.h"
#include "sdl/SdlAudio.h"

TEST(SdlAudio, DecodesEveryGeneratedClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice());
    const AssetFolder folder = AssetFolder::Scan(REELHOUSE_ASSET_DIR);
    ASSERT_GT(folder.Sounds().size(), 100u);
    for (const auto& [name, file] : folder.Sounds()) {
        std::string error;
        EXPECT_GE(audio.LoadClip(name, file, error), 0) << file << ": " << error;
    }
}
