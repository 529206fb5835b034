#pragma once

#include "widgets/controltable.h"

#include <array>

namespace stavemere {

inline constexpr FontSpec StepFont{15.75, true};
// The bottom bar was designed in MS Sans Serif, a narrow face. Where it shows in the pages' own
// face instead, the offer shrinks to fit like any caption.
inline constexpr FontSpec BarFont{8.25, false, false, Face::MsSansSerifWhereNative};
inline constexpr FontSpec BarLinkFont{8.25, true, true, Face::MsSansSerifWhereNative};

// The frame window's controls: its three docked bars and what they hold. Places inside a bar
// are relative to the bar; a bar docked along an edge takes only its height or its width from
// here, and a label sized to its caption only its left and top.
struct FrameControlTable {
    ControlDesign picTop;
    std::array<ControlDesign, 9> lblScreenInfo; // the step bar's labels, left to right
    ControlDesign picLeft;
    ControlDesign Check1;
    ControlDesign picBtm;
    ControlDesign Label2;
    ControlDesign lblCoBrand;
};

inline constexpr FrameControlTable FrameControls{
    .picTop = {"picTop", ControlKind::Box, {0, 0, 0, 435}},
    .lblScreenInfo = {{
        {"lblScreenInfo0", ControlKind::Label, {0, 30, 0, 375}, StepFont, "Stavemere"},
        {"lblScreenInfo1", ControlKind::Label, {3315, 30, 0, 375}, StepFont, ">>"},
        {"lblScreenInfo2", ControlKind::Label, {3885, 30, 0, 375}, StepFont, "Enter Data"},
        {"lblScreenInfo3", ControlKind::Label, {5790, 30, 0, 375}, StepFont, ">>"},
        {"lblScreenInfo4", ControlKind::Label, {6360, 30, 0, 375}, StepFont, "Runes"},
        {"lblScreenInfo5", ControlKind::Label, {7470, 30, 0, 375}, StepFont, ">>"},
        {"lblScreenInfo6", ControlKind::Label, {8040, 30, 0, 375}, StepFont, "Spread"},
        {"lblScreenInfo7", ControlKind::Label, {9315, 30, 0, 375}, StepFont, ">>"},
        {"lblScreenInfo8", ControlKind::Label, {9885, 30, 0, 375}, StepFont, "Result"},
    }},
    .picLeft = {"picLeft", ControlKind::Box, {0, 0, 3285, 0}},
    .Check1 = {"Check1", ControlKind::Button, {420, 6060, 2565, 585}, FontSpec{14.25, true}},
    .picBtm = {"picBtm", ControlKind::Box, {0, 0, 0, 300}},
    .Label2 = {"Label2", ControlKind::Label, {0, 60, 0, 0}, BarFont},
    .lblCoBrand = {"lblCoBrand",
                   ControlKind::Link,
                   {7710, 60, 0, 0},
                   BarLinkFont,
                   "Click Here for more info"},
};

} // namespace stavemere
