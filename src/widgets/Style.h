#pragma once

// The program's widget style: Fusion, with group boxes drawn the way the
// layouts were designed for, their caption standing on the frame's top line.
void SetUpStyle();
