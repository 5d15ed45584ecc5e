#pragma once

#include <string>

#include "popups/kit/PopUp.h"

namespace slots {

// The fanfare that announces a feature: two words whirl in from the sides, the pirate bounces up
// between them, and sparks fly. The call to action that follows is the subclass's own.
class IntroPopUp : public PopUp {
public:
    void LoadContent() override;
    void Update() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;

protected:
    struct Script {
        std::string leftWord;
        std::string rightWord;
        float wordGap = 0;  // How far each word stops short of its usual place.
        int pirateFrames = 0;
    };

    IntroPopUp(PopUpID id, Script script);

    bool IsCallingToAction() const { return callingToAction_; }
    const Picture& RightWord() const { return rightWord_; }

private:
    void textTween();
    void updateTextMotion(float x);
    void updateTextRotation(float degrees);
    void pirateTween();
    void updatePirateMotion(float y) { pirate_.SetY(y); }
    void sparkAnimation1();
    void sparkAnimation2();
    static void drawDarkBg() { DrawOverlay(); }

    Script script_;
    Picture leftWord_;
    Picture rightWord_;
    Picture pirate_;
    Picture firstSpark_;
    Picture secondSpark_;
    Picture thirdSpark_;
    bool wordsMet_ = false;
    bool pirateLanded_ = false;
    bool callingToAction_ = false;
};

}  // namespace slots
