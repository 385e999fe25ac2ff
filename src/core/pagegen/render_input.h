// RenderInput and RenderSelect: one field's input tag, or its select list with typed
// options or options read by PHP from a table, built from the input templates.
// Neither traps: a failure ends the page run that called it.
#pragma once

#include "common/cell_grid.h"
#include "db/database_session.h"
#include "pagegen/replace_chain.h"
#include "templates/template_store.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <string_view>
#include <vector>

// Finds a select list's settings row by its key ("Select " + name, surrounding blanks
// ignored); the last matching row wins. Built on first use, once per page.
class SettingsLookup {
public:
    explicit SettingsLookup(const CellGrid& settings) : m_settings(settings) {}
    [[nodiscard]] const CellGrid& grid() const { return m_settings; }
    [[nodiscard]] int lastRowWithKey(QStringView key) const;

private:
    void build() const;

    const CellGrid& m_settings;
    // An open-addressing table, a power of two long, of the select-list keys (views
    // into the grid's own texts, which stay put for the page run) and their rows.
    struct Slot {
        std::u16string_view key;
        int row = -1; // -1 for an empty slot
    };
    mutable std::vector<Slot> m_slots;
    mutable bool m_built = false;
};

// The per-field templates of a page, prepared once for the page run.
struct CompiledTemplates {
    // A literal set does every replacement one after the other, as the page design
    // writes them (the reference for the one-pass forms).
    explicit CompiledTemplates(const TemplateStore& t, bool literal = false);
    bool literal = false;
    ReplaceChain inputTag, textareaTag, viewTag; // RenderInput's chain on each tag
    ReplaceChain resultRef;                      // "{vnamefiled}"
    ReplaceChain formRow, viewHeadCell;          // "{headtable}"
    // The view data cell with its plain text input around the name, filled with the
    // name alone.
    ReplaceChain viewDataCellByName;
    ReplaceChain fieldCheckLine; // "{fieldcheck}"

    ReplaceChain optionTag; // "{voptionlable}", then "{voptionvalue}"
    ReplaceChain selectTag; // "{vselectname}", "{vjavas}", "{voption}"

    // A field whose input takes the place of its row's "{fieldtable}" can have its
    // whole row written in one pass: the input's chain goes on with "{size}" and
    // "{maxlength}", and the row is filled with the label, the input and both limits.
    // That gives what the replacements over the whole form rows give as long as the
    // text before is closed, the templates fill in one pass, no filled-in text is
    // live (see isInert) and the input tags leave no "{fieldtable}" behind.
    ReplaceChain inputTagSized, textareaTagSized, viewTagSized, selectTagSized;
    ReplaceChain formRowSized; // "{headtable}", "{fieldtable}", "{size}", "{maxlength}"
    // The sized row with each sized tag in place of its "{fieldtable}" (nest): filled
    // with the row's four values and then the tag's.
    ReplaceChain rowInput, rowTextarea, rowView, rowSelect;
    bool rowsInOnePass = false;
    // Whether the form row holds no brace but those of its "{headtable}" and
    // "{fieldtable}": filled with an inert label, its placeholders are then all it
    // leaves live (FormRowsText::appendWaiting).
    bool rowWaitsCleanly = false;
    // No "{" left open and no token that any of the field's chains replaces.
    [[nodiscard]] [[gnu::always_inline]] bool isInert(QStringView text) const
    {
        const qsizetype open = pagegen::firstOpenBrace(text);
        return open < 0 || tokensAreInert(text, open);
    }

    // The check attribute for a trimmed check name: " " + the attribute of the last
    // choice holding the name, or empty; and whether it is inert. Remembered per name
    // for the page, the last one asked for at hand (neighbouring fields mostly share it).
    struct CheckAttribute {
        QString text;
        bool inert = true;
    };
    [[nodiscard]] const CheckAttribute& checkAttribute(const TemplateStore& t,
                                                       QStringView check) const;

    // Texts reused from field to field, so a page run allocates next to nothing per
    // field; each user clears the one it writes before use.
    struct Scratch {
        QString key, quoted, value, input, options, cell, size, maxLength, lower;
    };
    mutable Scratch scratch;

private:
    // isInert from the first "{" on.
    [[nodiscard]] static bool tokensAreInert(QStringView text, qsizetype open);

    mutable QHash<QString, CheckAttribute> m_checkAttributes;
    mutable QString m_lastCheck;
    mutable CheckAttribute m_lastAttribute;
};

struct RenderContext {
    const TemplateStore& templates;
    const CompiledTemplates& compiled;
    SessionKind sessionKind;
    quint16& selectCounter; // SelectCounter: numbers the select lists of one page
    const SettingsLookup& settings;
};

// name N, input type T, check name C, value X, value source F ("0" DataBase,
// "1" User Defend; anything but a number is a type-mismatch error).
[[nodiscard]] QString RenderInput(const RenderContext& ctx, const QString& name,
                                  const QString& inputType, const QString& checkName,
                                  const QString& value, const QString& valueSource);

// What an input is filled with: its tag's chain (plain and with the limits), its value
// text (in the scratch) and its check attribute.
struct InputFill {
    const ReplaceChain* tag;
    const ReplaceChain* sizedTag;
    const ReplaceChain* row; // the sized row around the sized tag
    QStringView valueText;
    QStringView checkAttribute;
    bool inert; // both texts (CompiledTemplates::isInert)
};
// `kind` is inputKind(inputType).
[[nodiscard]] InputFill prepareInput(const RenderContext& ctx, QStringView name,
                                     pagegen::InputKind kind, QStringView checkName,
                                     QStringView value, const QString& valueSource);

// The same input appended to `out` (which must not be one of the scratch texts).
void appendInput(const RenderContext& ctx, QString& out, QStringView name, const QString& inputType,
                 QStringView checkName, QStringView value, const QString& valueSource);

// The select list of field `name`, numbered by the next SelectCounter value.
[[nodiscard]] QString RenderSelect(const RenderContext& ctx, const QString& name);
void appendSelect(const RenderContext& ctx, QString& out, QStringView name);
// The options of that list with the line end after them (in the scratch), for the
// caller to fill the select tag with: takes the next SelectCounter value.
// `braceFree` (when given) says whether the options are known to hold no brace.
[[nodiscard]] QStringView selectOptions(const RenderContext& ctx, QStringView name,
                                        bool* braceFree = nullptr);

// Takes the text before the first comma of a comma list and removes it and the comma;
// throws OstrafelError 5 when no comma is left (a list shorter than its count).
[[nodiscard]] QString takeListItem(QString& list);
// The same over a view, which moves past the item and its comma.
[[nodiscard]] QStringView takeListItem(QStringView& list);
