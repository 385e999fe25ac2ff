// The loaders that fill the TemplateStore from the template files, each opened by
// the name given (the program passes bare names, relative to the current folder).
// Every loader closes its file before it returns, also when it fails. All but
// LoadCommTable throw OstrafelError: 53 for a missing file, 62 for a block or layout
// cut off by the end of the file, 5 for a code outside 0..255, 13 and 9 for a bad
// check count in "javas.tjs".
#pragma once

#include "common/named_table.h"
#include "template_codec.h"
#include "template_store.h"

#include <QString>
#include <QStringList>

class UserInterface;

// VariableTable: the whole file as a table (starts empty).
void LoadVariableTable(TemplateStore& store,
                       const QString& file = QStringLiteral("variablephp.tphp"));
// vQUERY ... vCONDITION: the named pairs of the same file.
void loadNamedVariables(TemplateStore& store,
                        const QString& file = QStringLiteral("variablephp.tphp"));
// TableHead, FormRow, FormFoot, TableFoot, ViewBody, ViewHeadCell, ViewDataCell,
// ViewFoot (appends; runs once per program run).
void LoadTableLayout(TemplateStore& store, const QString& file = QStringLiteral("table.tphp"));
// CheckChoices, FormCheckAttribute, FormCheckScript, FieldCheckLine (appends).
// Returns the check labels in file order; the caller adds them to Cbocon.
[[nodiscard]] QStringList LoadCheckLibrary(TemplateStore& store,
                                           const QString& file = QStringLiteral("javas.tjs"));

// The five create-code loaders, read again at every press of the button.
void LoadPageSkeleton(TemplateStore& store, const QString& file = QStringLiteral("_insert.php"));
// UploadCheck and UploadCode, "vbCrLf" left as it stands.
void loadUtilityFragments(TemplateStore& store,
                          const QString& file = QStringLiteral("utility.tphp"));
// InsertStatement, UpdateStatement, SelectStatement with "{vquery}" filled.
void LoadStatements(TemplateStore& store, const QString& file = QStringLiteral("query.tphp"));
// InputTag, TextareaTag, SelectTag, OptionTag.
void LoadInputTags(TemplateStore& store, const QString& file = QStringLiteral("input.tphp"));
// UtilityTable, with every "vbCrLf" of a value turned into CR LF (starts empty).
void LoadUtilityTable(TemplateStore& store, const QString& file = QStringLiteral("utility.tphp"));
// Skeleton, named utility fragments, statements, input tags, utility table, in that
// order, by their bare names.
void reloadPageTemplates(TemplateStore& store);

// The connection template ("commODBC.tphp" or "commMYSQL.tphp"). First QueryCall,
// FetchCall and ResultRef (a failure there is quiet), then CommTable with the
// connection variables and then the VariableTable substituted into every value.
// A failure in the second part is shown through ui with its description (title
// "Ostrafel", critical icon, OK) and CommTable keeps what it reached. Never throws.
void LoadCommTable(TemplateStore& store, const NamedTable& connectionVariables, UserInterface& ui,
                   const QString& file);

// The two parts of LoadCommTable on their own, throwing on failure (for the
// template tool, which must say why a connection template is malformed).
void loadConnectionFragments(TemplateStore& store, const QString& file);
void loadConnectionTable(TemplateStore& store, const NamedTable& connectionVariables,
                         const QString& file);
