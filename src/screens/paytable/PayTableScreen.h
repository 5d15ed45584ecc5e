#pragma once

#include <memory>

#include "framework/screen/TVEGameScreen.h"

namespace slots {

// The current machine's pay table, laid over the machine: its symbols' pays, its features and its
// bet lines, on three pages that two arrows turn.
class PayTableScreen : public tolvane::TVEGameScreen {
public:
    static constexpr char kSheet[] = "paytable";

    PayTableScreen();
    ~PayTableScreen() override;

    TextureNames GetTextureNames() override { return WithSheets({kSheet}); }
    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;

    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { LoadGameScreen(); }
    // Returns to the machine.
    void LoadGameScreen() { exitRequested_ = true; }

    int page() const { return page_; }

private:
    struct Content;

    bool IsOffered(int control) const;
    void DrawIfOffered(int control);

    std::unique_ptr<Content> content_;
    int page_ = 0;
    bool exitRequested_ = false;
};

}  // namespace slots
