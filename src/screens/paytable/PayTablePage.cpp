/*
 * Lists a symbol's pays for runs of five down to two, with the length to the left of a point and
 * the pay to the right.
 */
#include "screens/paytable/PayTablePage.h"

#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"

namespace slots {
namespace {

constexpr int kLongestRun = 5;
constexpr int kShortestRun = 2;

}  // namespace

void PayTablePage::DrawPays(int symbol, const PayList& list) {
    for (int run = kLongestRun; run >= kShortestRun; --run) {
        // The table is indexed by run length less one, so a run of five asks for 4.
        const int pay = GameData::GetInstance()->getPayTableValue(symbol, run - 1);
        if (pay == 0) continue;
        // The factor is zero or negative, so rows go downwards: with a distance of 16, a run of
        // three stands 32 below the first.
        const Point at = list.first + Offset{0, (run - kLongestRun) * list.lineDistance};
        list.font.SetColor(kBlack);
        list.font.DrawRight(at, std::to_string(run) + list.dash);
        list.font.SetColor(kWhite);
        list.font.DrawLeft(at + Offset{list.gap, 0}, GameUtil::AddCommasInNumber(pay));
    }
}

}  // namespace slots
