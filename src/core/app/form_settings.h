// The rules of the saved window positions, as pure functions over numbers in twips:
// reading a stored "top,left,height,width" value against the screen, and the value
// to store for a window. The widget side (src/ui/app) applies them.
#pragma once

#include <QString>

struct FormGeometry {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    friend bool operator==(const FormGeometry&, const FormGeometry&) = default;
};

struct ScreenSize {
    int height = 0;
    int width = 0;
};

// The value used when nothing is stored yet: "0,0," + height + "," + width + ",".
[[nodiscard]] QString defaultFormSetting(int height, int width);

// A part read as a number by its leading numeric text (optional blanks, sign, digits,
// decimal point and digits); a part that does not start with a number reads as 0.
[[nodiscard]] double leadingNumber(const QString& part);

// Where a window goes for a stored value. `current` is the window as designed; mode 0
// or 2 restores the size as well, any other mode the position only.
[[nodiscard]] FormGeometry restoredFormGeometry(const QString& stored, FormGeometry current,
                                                ScreenSize screen, int mode);

// The value to store: "top,left,height,width", or "0,0,-1,-1" for a window that is
// (partly) off the screen.
[[nodiscard]] QString storedFormSetting(const FormGeometry& window, ScreenSize screen);
