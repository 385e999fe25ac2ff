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

// Finds a field's settings row by its key ("Select " + name, surrounding blanks
// ignored); the last matching row wins. Built on first use, once per page.
class SettingsLookup {
public:
    explicit SettingsLookup(const CellGrid& settings) : m_settings(settings) {}
    [[nodiscard]] const CellGrid& grid() const { return m_settings; }
    [[nodiscard]] int lastRowWithKey(const QString& key) const;

private:
    const CellGrid& m_settings;
    mutable std::optional<QHash<QString, int>> m_rows;
};

// The per-field templates of a page, prepared once for the page run.
struct CompiledTemplates {
    explicit CompiledTemplates(const TemplateStore& t);
    ReplaceChain inputTag, textareaTag, viewTag; // RenderInput's chain on each tag
    ReplaceChain resultRef;                      // "{vnamefiled}"
    ReplaceChain formRow, viewHeadCell;          // "{headtable}"
    ReplaceChain viewDataCell;                   // "{fieldtable}"
    ReplaceChain fieldCheckLine;                 // "{fieldcheck}"

    // The check attribute for a trimmed check name: " " + the attribute of the last
    // choice holding the name, or empty. Remembered per name for the page.
    [[nodiscard]] QString checkAttribute(const TemplateStore& t, const QString& check) const;

private:
    mutable QHash<QString, QString> m_checkAttributes;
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

// The select list of field `name`, numbered by the next SelectCounter value.
[[nodiscard]] QString RenderSelect(const RenderContext& ctx, const QString& name);

// Takes the text before the first comma of a comma list and removes it and the comma;
// throws OstrafelError 5 when no comma is left (a list shorter than its count).
[[nodiscard]] QString takeListItem(QString& list);
