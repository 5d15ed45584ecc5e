#pragma once

#include <map>

#include "framework/display/TextureUse.h"
#include "fuzz/harness/Documents.h"
#include "support/MachineTest.h"

namespace fuzz {

// The whole game, started once for all of a target's inputs, with one machine installed.
class Stage : public test::MachineTest {
public:
    static constexpr char kMachine[] = "piratequeens";

    static Stage& Shared();

    using MachineTest::game;
    using MachineTest::LogIn;
    using MachineTest::Machine;
    using MachineTest::server;

    // The server's own replies to a returning player, by method.
    const Documents& replies() const { return replies_; }
    std::string MachineFile(const std::string& name) const;

    // Takes every screen and popup away.
    void Leave();
    // Forgets the profile, the content and the server's made-up replies.
    void Reset();
    // Puts the screen on the stack at once, without a transition, and runs a frame.
    void Show(engine::Ref<tolvane::TVEGameScreen> screen);
    // False when the machine turns out not to be playable.
    bool ShowMachine();
    // Spins until the result has been paid, unless the machine is busy or the balance too low.
    void PlaySpin(const test::Window& window);
    // Draws each popup that waits, and gives the answer that goes on with the game.
    void AnswerPopUps();

private:
    Stage();
    void TestBody() override {}
    void RecordReplies();
    void KeepLoadedTextures();

    Documents replies_;
    std::map<std::string, tolvane::TextureUse> keptTextures_;
};

}  // namespace fuzz
