/*
 * Turns a JSON object of per-field settings into cell writes on the two field grids. parse checks
 * the whole document first: field names against List1, item keys against kItems, input types
 * against kInputTypes and check names against the template's check labels. Cells are written only
 * after all of that passes, so a refused document changes nothing. Each item maps to one column of
 * either the field-table grid, whose rows sit one below the List1 index, or the settings grid. The
 * writes run both before and after the tab switch.
 */
#include "pagegen/page_settings.h"

#include "app/program.h"
#include "common/main_state.h"
#include "common/ostrafel_error.h"
#include "fields/field_cells.h"
#include "fields/field_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <vector>

namespace {

const QString kSource = QStringLiteral("page settings");

[[noreturn]] void refuse(const QString& what)
{
    throw OstrafelError(ErrorNumber::InvalidProcedureCall, kSource, what);
}

enum class Grid { FieldTable, Settings };
// Maps one JSON item key to the grid and column its value goes to.
struct Item {
    const char* key;
    Grid grid;
    int col;
};
// The only keys accepted inside a field's object. The error text in parse lists the same keys.
const Item kItems[] = {
    {"inputType", Grid::FieldTable, FieldCol::InputType},
    {"checkName", Grid::FieldTable, FieldCol::CheckName},
    {"label", Grid::FieldTable, FieldCol::Label},
    {"itemCount", Grid::Settings, SettingsCol::ItemCount},
    {"sourceTable", Grid::Settings, SettingsCol::SourceTable},
    {"itemLabels", Grid::Settings, SettingsCol::ItemLabels},
    {"itemValues", Grid::Settings, SettingsCol::ItemValues},
    {"optionSource", Grid::Settings, SettingsCol::OptionSource},
    {"notNull", Grid::Settings, SettingsCol::NotNull},
    {"maxLength", Grid::Settings, SettingsCol::MaxLength},
    {"charSize", Grid::Settings, SettingsCol::CharSize},
};

struct Setting {
    int field; // index in List1: field-table row field + 1, settings row field
    const Item* item;
    QString text;
};

// Builds the position used in error messages, for example "name"."label".
QString where(const QString& field, const QString& key)
{
    return QStringLiteral("\"%1\".\"%2\"").arg(field, key);
}

// A comma list as the grids store it: every element followed by a comma.
QString commaList(const QJsonArray& array, const QString& at)
{
    QString list;
    for (const QJsonValue& v : array) {
        if (!v.isString() && !v.isDouble())
            refuse(at + QStringLiteral(": list elements must be texts or numbers"));
        // Numbers are written with 15 significant digits. So ["a", 3] becomes "a,3,", with every
        // element ending in a comma.
        const QString e = v.isString() ? v.toString() : QString::number(v.toDouble(), 'g', 15);
        // An empty element or one holding a comma would throw off the comma-by-comma reading of
        // the list.
        if (e.isEmpty() || e.contains(QLatin1Char(',')))
            refuse(at + QStringLiteral(": a list element must be non-empty and hold no comma"));
        list += e + QLatin1Char(',');
    }
    return list;
}

QString cellText(const Item& item, const QJsonValue& v, const QString& at)
{
    const QString key = QLatin1String(item.key);
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Whole numbers below 1e15 are written without a point or exponent, so 50.0 becomes "50";
        // other numbers use 15 significant digits.
        return d == std::floor(d) && std::fabs(d) < 1e15 ? QString::number(qint64(d))
                                                         : QString::number(d, 'g', 15);
    }
    // Booleans are accepted only for notNull, and arrays only for the two item lists; any other
    // kind is refused.
    if (v.isBool() && key == QLatin1String("notNull"))
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.isArray() && (key == QLatin1String("itemLabels") || key == QLatin1String("itemValues")))
        return commaList(v.toArray(), at);
    refuse(at + QStringLiteral(": expected a text or a number"));
}

std::vector<Setting> parse(const Program& program, const MainState& state, const QByteArray& json)
{
    // Only non-empty check labels are valid check names.
    QStringList checks;
    for (const CheckChoice& c : program.templates.checkChoices)
        if (!c.label.isEmpty())
            checks << c.label;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QStringLiteral("malformed JSON at offset %1: %2")
                   .arg(error.offset)
                   .arg(error.errorString()));
    if (!doc.isObject())
        refuse(QStringLiteral("the settings must be a JSON object keyed by field name"));

    std::vector<Setting> settings;
    const QJsonObject fields = doc.object();
    for (auto f = fields.begin(); f != fields.end(); ++f) {
        // The index is the field's position in List1; a name not in List1 is refused, and the
        // message names the fields the table does have.
        const int field = static_cast<int>(state.List1.items.indexOf(f.key()));
        if (field < 0)
            refuse(QStringLiteral("unknown field \"%1\": table %2 has the fields %3")
                       .arg(f.key(), state.currentTable,
                            state.List1.items.join(QStringLiteral(", "))));
        if (!f.value().isObject())
            refuse(QStringLiteral("\"%1\": expected an object of FieldSpec items").arg(f.key()));
        const QJsonObject items = f.value().toObject();
        for (auto s = items.begin(); s != items.end(); ++s) {
            const QString at = where(f.key(), s.key());
            const Item* item = nullptr;
            // The item keys in kItems are distinct, so at most one candidate matches.
            for (const Item& candidate : kItems)
                if (s.key() == QLatin1String(candidate.key))
                    item = &candidate;
            if (!item)
                refuse(QStringLiteral("%1: unknown item (known: inputType, checkName, label, "
                                      "itemCount, sourceTable, itemLabels, itemValues, "
                                      "optionSource, notNull, maxLength, charSize)")
                           .arg(at));
            const QString text = cellText(*item, s.value(), at);
            if (item->col == FieldCol::InputType && item->grid == Grid::FieldTable &&
                !kInputTypes.contains(text))
                refuse(QStringLiteral("%1: unknown input type \"%2\" (known: %3)")
                           .arg(at, text, kInputTypes.join(QStringLiteral(", "))));
            // A blank check name is allowed as it stands; any other name must equal one of the
            // labels exactly, surrounding blanks included.
            if (item->col == FieldCol::CheckName && item->grid == Grid::FieldTable &&
                !text.trimmed().isEmpty() && !checks.contains(text))
                refuse(QStringLiteral("%1: unknown check \"%2\" (known: %3)")
                           .arg(at, text, checks.join(QStringLiteral(", "))));
            // The settings are only collected here; nothing is written until the whole document
            // has passed.
            settings.push_back({field, item, text});
        }
    }
    return settings;
}

void write(MainState& state, const std::vector<Setting>& settings)
{
    // Field-table rows sit one below the List1 index; settings rows use the index as it is.
    for (const Setting& s : settings) {
        if (s.item->grid == Grid::FieldTable)
            setCellIfPresent(state.MSHFGrid1, s.field + 1, s.item->col, s.text);
        else
            setCellIfPresent(state.MSHFG1, s.field, s.item->col, s.text);
    }
}

} // namespace

void applyPageSettings(Program& program, MainState& state, const QByteArray& json)
{
    // A refused document throws here, before any write.
    const std::vector<Setting> settings = parse(program, state, json);
    write(state, settings);
    // The same settings are written again after the tab switch, so values the switch derived do
    // not replace the named ones.
    tabSwitch(program, state);
    write(state, settings);
}
