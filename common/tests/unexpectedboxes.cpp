/*
 * Installs an event filter on the application at startup that checks each modal dialog as it is
 * shown against every registered Expects; a dialog none accepts fails the running test, or is
 * logged outside one, and is then rejected. Owners register through expect, and their entries go
 * when the owner is destroyed.
 */
#include "unexpectedboxes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {
// A function-local static, so the registry exists before any expect call; one owner may hold
// several Expects.
QMultiHash<QObject *, UnexpectedBoxes::Expects> &expecters()
{
    static QMultiHash<QObject *, UnexpectedBoxes::Expects> all;
    return all;
}
}

void watchboxes()
{
    QCoreApplication::instance()->installEventFilter(new UnexpectedBoxes(QCoreApplication::instance()));
}

Q_COREAPP_STARTUP_FUNCTION(watchboxes)

void UnexpectedBoxes::expect(QObject *owner, const Expects &expects)
{
    // Connects destroyed only on an owner's first entry; that one removal drops all of the owner's
    // entries.
    if (!expecters().contains(owner))
        connect(owner, &QObject::destroyed, [owner]() { expecters().remove(owner); });
    expecters().insert(owner, expects);
}

void UnexpectedBoxes::expectany(QObject *owner)
{
    expect(owner, [](const QDialog *) { return true; });
}

bool UnexpectedBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (dialog && dialog->isModal() && !expected(dialog))
        refuse(dialog);
    // Always false, so the show goes on even for a refused dialog.
    return false;
}

bool UnexpectedBoxes::expected(const QDialog *dialog)
{
    const auto &all = expecters();
    return std::any_of(all.cbegin(), all.cend(), [dialog](const Expects &expects) { return expects(dialog); });
}

void UnexpectedBoxes::refuse(QDialog *dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    const QString message = QStringLiteral("a %1 nobody expected showed: %2")
                                .arg(QLatin1String(dialog->metaObject()->className()), texts.join(QLatin1String(" | ")));
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qCritical("%s", qPrintable(message));
    // Queued, so the reject runs from the event loop after the show has finished, and not from
    // inside the show event.
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}
