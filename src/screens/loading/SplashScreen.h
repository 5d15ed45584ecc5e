#pragma once

#include "framework/screen/TVEGameScreen.h"
#include "popups/kit/Picture.h"
#include "popups/kit/Sheets.h"

namespace slots {

// The first picture of every run. It fades out and hands over to the loading screen.
class SplashScreen : public tolvane::TVEGameScreen {
public:
    TextureNames GetTexturesOfContent() override { return {kSheet}; }
    void LoadContent() override;
    void Update(int64_t) override;
    void Draw() override { picture_.Draw(); }

    void hasGotGameDataVersion() { gotGameDataVersion_ = true; }

private:
    static constexpr char kSheet[] = "splash";

    static void ClearNonRetinaFolderOnce();

    Sheets sheets_;
    Picture picture_;
    bool handedOver_ = false;
    bool gotGameDataVersion_ = false;
};

}  // namespace slots
