#pragma once

// A two-phase match message (a main line and a second line for each phase) and the fixed message
// tables the match draws from. Every table is built afresh on each call.

#include <string>
#include <utility>

namespace game {

class PromptMessage {
  public:
    PromptMessage(std::string main, std::string sub, std::string fmain, std::string fsub)
        : _main(std::move(main)),
          _sub(std::move(sub)),
          _fmain(std::move(fmain)),
          _fsub(std::move(fsub)) {}

    const std::string& MainMessage() const { return _main; }
    const std::string& SubMessage() const { return _sub; }
    const std::string& fMainMessage() const { return _fmain; }
    const std::string& fSubMessage() const { return _fsub; }

    static PromptMessage GetRandomReadyMessages();
    static PromptMessage GetRandomCoopMessages();
    static PromptMessage GetRandomAccidentDeadMessages();
    static PromptMessage GetRandomSpecialKillMessages();
    static PromptMessage GetRandomTechnicalKillMessages();
    static PromptMessage GetVorlaKillMessage();
    static PromptMessage GetRandomCoopKillMessages();
    static PromptMessage GetRandomHealthCardMessages();
    static PromptMessage GetDangerMessages();
    static PromptMessage GetDeadlyHitMessages(int combo);
    static PromptMessage GetRandomTipsMessages();
    // A seat's combo count as its smash text shows it.
    static std::string ComboMessage(int combo);

  private:
    std::string _main;
    std::string _sub;
    std::string _fmain;
    std::string _fsub;
};

}  // namespace game
