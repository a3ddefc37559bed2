#pragma once

#include <QList>
#include <QString>

namespace kuvaro {

// One text the desktop shows of the game (its name, summary, description),
// and its translation where one is given.
struct StoreText {
    QString context;
    QString source;
    QString translation;
};

// The texts of a gettext template (.pot) as xgettext extracts them from the
// desktop entry or the AppStream metadata, all under one context.
QList<StoreText> ReadTemplate(const QString& potText, const QString& context);

// The C++ that marks each text for lupdate with QT_TRANSLATE_NOOP, so that
// the desktop's texts are translated in the same files as the program's.
QString NoopSource(const QList<StoreText>& texts);

// The finished translations of a Qt Linguist file (.ts) in the given contexts.
QList<StoreText> ReadTranslations(const QString& tsText, const QStringList& contexts);

// A gettext catalogue (.po) of the translations, for msgfmt --desktop and
// --xml: one entry for each text, the first where two contexts share one.
QString PoCatalogue(const QList<StoreText>& texts, const QString& language);

}  // namespace kuvaro
