#pragma once
// The window and its controls over Qt Widgets, all in one include. Handlers are plain function
// objects set by the window that owns the control; every handler runs inside a THandlerScope
// (see Pump.h).
#include "platform/qt/Buttons.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/Control.h"
#include "platform/qt/FontAndColor.h"
#include "platform/qt/Form.h"
#include "platform/qt/PaintBox.h"
#include "platform/qt/SurfaceWidget.h"
