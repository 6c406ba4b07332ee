/*
 * Reveals a text over time by rebuilding the visible string from its parts. Play cuts the text
 * into lines, Update moves the clock and the count of settled lines, and Show joins those lines
 * with a partly counted one from Rolled. Finish bypasses all this and writes the stored original.
 */
#include "game/frontend/CountUpText.h"

#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/match/Sound.h"

namespace game {

void CountUpText::Play(std::string finalText) {
    final_ = std::move(finalText);
    lines_.clear();
    // Pieces end after each line break, so joining them gives the text back byte for byte.
    size_t start = 0;
    // "A 5\nB" gives "A 5\n" and "B". An empty text gives no lines and so counts as finished at
    // once.
    while (start < final_.size()) {
        size_t end = final_.find('\n', start);
        end = end == std::string::npos ? final_.size() : end + 1;
        lines_.push_back(final_.substr(start, end - start));
        start = end;
    }
    shownLines_ = 0;
    lineTime_ = 0.0f;
    Show(0.0f);
}

void CountUpText::Finish() {
    shownLines_ = lines_.size();
    if (engine::Text* t = target.get())
        t->text = final_;
}

void CountUpText::Update() {
    if (finished())
        return;
    // Unscaled time keeps the roll going while the game clock is slowed or stopped.
    lineTime_ += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (lineTime_ >= kLineSeconds) {
        // The excess is dropped, so one long frame settles a single line and no tick is skipped.
        lineTime_ = 0.0f;
        ++shownLines_;
        sound::PlaySFX(kTick);
        if (finished()) {
            Finish();
            return;
        }
    }
    Show(lineTime_ / kLineSeconds);
}

void CountUpText::Show(float progressOfCurrent) {
    engine::Text* t = target.get();
    if (!t)
        return;
    std::string shown;
    for (size_t i = 0; i < shownLines_ && i < lines_.size(); ++i)
        shown += lines_[i];
    if (shownLines_ < lines_.size())
        shown += Rolled(lines_[shownLines_], progressOfCurrent);
    t->text = shown;
}

std::string CountUpText::Rolled(const std::string& line, float progress) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        // The cast matters: isdigit is undefined for negative values, which bytes of non-ASCII
        // text can be.
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            out += line[i++];
            continue;
        }
        size_t end = i;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
            ++end;
        const std::string digits = line.substr(i, end - i);
        if (end < line.size() && line[end] == '%') {
            out += digits;
        } else {
            // Each run of digits counts alone: at 0.5, "250" shows 125 and "1,200" shows "0,100".
            // Leading zeros are lost while rolling and return once the line settles.
            const double value = std::stod(digits);
            out += std::to_string(static_cast<long long>(std::floor(value * progress)));
        }
        i = end;
    }
    return out;
}

}  // namespace game
