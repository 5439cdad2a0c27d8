#pragma once
// The case analysis as the Advice and Forms pages run it: once, when the
// page opens, over the case of the window that holds the page.
#include "rules/analysis/casetype.h"

#include <functional>

class Main;

namespace ToolbarPages {

using PageAnalysis = Kestmar::CaseAnalysis;

// Analyses the case of the window, with the window's own verification.
// Tests replace it; reset() restores it.
extern std::function<PageAnalysis(Main& window)> CaseType;
void reset();

} // namespace ToolbarPages
