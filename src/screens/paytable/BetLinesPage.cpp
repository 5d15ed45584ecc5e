/*
 * Reads the machine's bet lines from its asset folder, gives each the next place on the page, and
 * draws it with its number in the line's own colour.
 */
#include "screens/paytable/BetLinesPage.h"

#include "gamedata/GameUtil.h"
#include "slotengine/skins/PaytableDefinition.h"

namespace slots {

void BetLinesPage::LoadContent() {
    const std::string& folder = GameUtil::GetInstance()->GetAssetFolderPath();
    for (const auto& [cells, color] : veltrano::PaytableDefinition::Read(folder).lines) {
        const int index = static_cast<int>(lines_.size());
        // Places run from 0 to 19; a further line would index past the grid's last row.
        if (index == PayTableLineDefenition::kPlaces) break;
        lines_.emplace_back().LoadContent(cells, index, color);
    }
}

void BetLinesPage::Draw() {
    int number = 0;
    for (PayTableLineDefenition& line : lines_) {
        line.Draw();
        smallFont_.SetColor(line.color());
        smallFont_.DrawRight({line.GetIndexX() + 1.5f, line.GetIndexY()}, std::to_string(++number));
    }
    titleFont_.DrawRight(TitleEnd(), "Bet Lines");
}

// The title stands over the first row and ends at its fourth grid.
Point BetLinesPage::TitleEnd() const {
    constexpr size_t kFourth = 3;
    // With fewer than four lines there is no fourth grid to align with, so the usual title place
    // serves.
    if (lines_.size() <= kFourth) return kTitleEnd;
    return {lines_[kFourth].GetIndexX() + 5, lines_.front().GetIndexY() + 30};
}

}  // namespace slots
