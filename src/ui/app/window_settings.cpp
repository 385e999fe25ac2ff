/*
 * Saves and restores a window's position and size, and clears its entry controls. Geometry is kept
 * in twips under the window's objectName, in the forms section of the settings for
 * program.applicationKey, together with the screen size. restoredFormGeometry works out the place
 * from the stored text, the current geometry, the screen and the mode. Each routine runs its body
 * inside trap, with the reporter and its own name.
 */
#include "app/window_settings.h"

#include "app/form_settings.h"
#include "app/program.h"
#include "app/settings_store.h"
#include "common/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace {
const QString kCorvane = QStringLiteral("Corvane");

ScreenSize screenOf(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen, the size is taken as 800 × 600 pixels.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    return {pixelsToTwips(area.height()), pixelsToTwips(area.width())};
}

FormGeometry geometryOf(const QWidget& window)
{
    return {pixelsToTwips(window.pos().y()), pixelsToTwips(window.pos().x()),
            pixelsToTwips(window.height()), pixelsToTwips(window.width())};
}

bool fixedSize(const QWidget& window)
{
    // A window whose minimum and maximum sizes match counts as fixed: it is only moved, never
    // resized.
    return window.minimumSize() == window.maximumSize();
}
} // namespace

void LoadFormSettings(Program& program, QWidget& window, int mode)
{
    trap(program.reporter, kCorvane, QStringLiteral("LoadFormSettings"), [&] {
        const FormGeometry current = geometryOf(window);
        // When there is no stored entry, the default is built from the current height and width.
        const QString stored =
            readSetting(program.applicationKey, SettingsNames::formsSection, window.objectName(),
                        defaultFormSetting(current.height, current.width));
        const FormGeometry g = restoredFormGeometry(stored, current, screenOf(window), mode);
        if (!fixedSize(window) && (g.height != current.height || g.width != current.width))
            window.resize(twipsToPixels(g.width), twipsToPixels(g.height));
        window.move(twipsToPixels(g.left), twipsToPixels(g.top));
    });
    // Clear runs after the geometry step, inside its own trap.
    Clear(program, window);
}

void SaveFormSettings(Program& program, QWidget& window)
{
    trap(program.reporter, kCorvane, QStringLiteral("SaveFormSettings"), [&] {
        writeSetting(program.applicationKey, SettingsNames::formsSection, window.objectName(),
                     storedFormSetting(geometryOf(window), screenOf(window)));
    });
}

void Clear(Program& program, QWidget& window)
{
    trap(program.reporter, kCorvane, QStringLiteral("Clear"), [&] {
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            // The edit part of a combo box follows the combo box's own rule.
            if (!qobject_cast<QComboBox*>(box->parentWidget()))
                box->clear();
        }
        for (QComboBox* combo : window.findChildren<QComboBox*>()) {
            // A combo box whose "tag" property is "No" keeps its text and selection.
            if (combo->property("tag").toString() == QLatin1String("No"))
                continue;
            if (combo->isEditable())
                combo->setEditText(QString());
            else
                combo->setCurrentIndex(-1);
        }
        for (QCheckBox* check : window.findChildren<QCheckBox*>())
            check->setChecked(false);
    });
}
