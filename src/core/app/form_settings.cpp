/*
 * Pure parsing and formatting of saved window positions in twips. restoredFormGeometry reads each
 * comma part with leadingNumber, turns it into an int through toTwips and edge, then moves the
 * window back to 0 on any axis where it would not fit. storedFormSetting builds the reverse
 * string, with a fixed marker for a window that is off the screen.
 */
#include "app/form_settings.h"

#include <QStringList>
#include <cmath>

QString defaultFormSetting(int height, int width)
{
    return QStringLiteral("0,0,%1,%2,").arg(height).arg(width);
}

double leadingNumber(const QString& part)
{
    qsizetype i = 0;
    const qsizetype n = part.size();
    while (i < n && (part[i] == QLatin1Char(' ') || part[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (part[i] == QLatin1Char('+') || part[i] == QLatin1Char('-')))
        ++i;
    bool digits = false;
    while (i < n && part[i].isDigit() && part[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < n && part[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        while (j < n && part[j].isDigit() && part[j].unicode() < 128)
            ++j;
        // A lone "." is not a number, but "5." and ".5" are: " -12.5px" reads "-12.5", giving
        // -12.5.
        if (j > i + 1 || digits) {
            digits = digits || j > i + 1;
            i = j;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double value = part.mid(start, i - start).toDouble(&ok);
    // A very long digit run can overflow to infinity; that reads as 0 like any other unreadable
    // part.
    return ok && std::isfinite(value) ? value : 0;
}

namespace {
int toTwips(double value)
{
    // Stored values are whole twips; anything huge is clamped later against the screen.
    if (value > 1e9)
        return 1000000000;
    if (value < -1e9)
        return -1000000000;
    return static_cast<int>(std::lround(value));
}

int edge(double stored, int screenExtent)
{
    // A position at or below 0, or at or past the screen edge, becomes 0.
    return stored <= 0 || stored >= screenExtent ? 0 : toTwips(stored);
}
} // namespace

FormGeometry restoredFormGeometry(const QString& stored, FormGeometry current, ScreenSize screen,
                                  int mode)
{
    const QStringList parts = stored.split(QLatin1Char(','));
    FormGeometry g = current;
    if (mode == 0 || mode == 2) {
        // Only a positive size is taken, so the "-1" written for an off-screen window keeps the
        // designed size.
        if (parts.size() >= 3 && leadingNumber(parts[2]) > 0)
            g.height = toTwips(leadingNumber(parts[2]));
        if (parts.size() >= 4 && leadingNumber(parts[3]) > 0)
            g.width = toTwips(leadingNumber(parts[3]));
    }
    if (!parts.isEmpty())
        g.top = edge(leadingNumber(parts[0]), screen.height);
    if (parts.size() >= 2)
        g.left = edge(leadingNumber(parts[1]), screen.width);
    // With a screen height of 11520 and a height of 3000, a top of 9000 exceeds 8520 and becomes
    // 0.
    if (g.top > screen.height - g.height || g.top < 0)
        g.top = 0;
    if (g.left > screen.width - g.width || g.left < 0)
        g.left = 0;
    return g;
}

QString storedFormSetting(const FormGeometry& w, ScreenSize screen)
{
    if (w.top >= 0 && w.left >= 0 && w.top <= screen.height && w.left <= screen.width)
        return QStringLiteral("%1,%2,%3,%4").arg(w.top).arg(w.left).arg(w.height).arg(w.width);
    return QStringLiteral("0,0,-1,-1");
}
