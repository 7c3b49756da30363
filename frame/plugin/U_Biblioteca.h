#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

struct pg_conn;

/// Start-up, connection hand-over and shut-down shared by both libraries.
/// Each library's export table calls these; nothing else does.
namespace skorv::plugin {

/// The library's application object: owns the library-wide objects and the
/// screens that the exports create; what it still owns at unload is freed then.
class Aplicacao : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Aplicacao() override;
    /// Takes ownership of a top-level screen (widgets cannot be QObject
    /// children of a non-widget, so they are tracked here).
    void adota(QWidget* screen);
    /// Screens still owned (live ones only).
    QList<QWidget*> telas() const;
    /// The hidden window that dialogs of the library use as owner window.
    QWidget* janela() const { return janela_; }
    void criaJanela();

private:
    QList<QPointer<QWidget>> telas_;
    QWidget* janela_ = nullptr;
};

/// The running library's application object (nullptr before start-up).
Aplicacao* Application();

/// The start-up block: the explicit registrations (web-service types, bank
/// rules), then the library-wide objects. Runs when the library is loaded
/// into a process that already has its Qt application object; otherwise at
/// the first DBSync. An error raised here is kept and raised again by DBSync,
/// the host's first call.
void InicializaBiblioteca();

/// Frees what the application object still owns; run when the library unloads.
void FinalizaBiblioteca();

/// Attaches the library to the host's connection and takes over the
/// connection parameters from the hand-over table.
void DBSync(pg_conn* handle);

/// Frees the library-wide objects in their order; the variables are emptied
/// before their objects are freed.
void LibExit();

} // namespace skorv::plugin
