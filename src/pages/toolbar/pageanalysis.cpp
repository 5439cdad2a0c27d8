#include "pages/toolbar/pageanalysis.h"

#include "window/main.h"
#include "window/windowservices.h"

namespace ToolbarPages {

namespace {

PageAnalysis analyse(Main& window)
{
    return Kestmar::CaseType(window.immigrationinfo, WindowServices::analysisServices(window));
}

} // namespace

std::function<PageAnalysis(Main& window)> CaseType = analyse;

void reset()
{
    CaseType = analyse;
}

} // namespace ToolbarPages
