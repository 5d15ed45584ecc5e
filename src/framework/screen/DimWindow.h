#pragma once

namespace tolvane {

// Lays black of that opacity over the whole window, letterbox included.
void DimWindow(float alpha);

}  // namespace tolvane
