#pragma once
// The mouse buttons a control tells its handlers of.

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
