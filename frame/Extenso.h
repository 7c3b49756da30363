#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

/// A money amount in Portuguese words, as printed on receipts, cheques and
/// duplicatas: "cento e vinte e três reais e quarenta e cinco centavos".
/// The screen sets Value and reads Text. The currency words (unit singular,
/// unit plural, fraction singular, fraction plural) default to "real",
/// "reais", "centavo", "centavos".
class TExtenso : public QObject {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(QString Text READ text)
    Q_PROPERTY(QStringList Currency READ currency WRITE setCurrency)
public:
    explicit TExtenso(QObject* owner = nullptr);

    double value() const { return value_; }
    /// Recomputes Text only when the value differs from the stored one.
    void setValue(double value);

    const QString& text() const { return text_; }

    const QStringList& currency() const { return currency_; }
    /// Copies at most the first four lines over the words at the same
    /// positions (missing lines keep their words) and recomputes Text.
    void setCurrency(const QStringList& words);

    /// The amount in words with the component's currency words.
    QString GetExtenso(double AValue) const;
    /// The amount in words with explicit words. Empty for 0 and for amounts
    /// of 1 000 000 000 000 or more; a negative amount raises EInvalidInteger.
    static QString GetExtensoFmt(double AValue, const QString& AUnit, const QString& AUnits,
                                 const QString& AFrac, const QString& AFracs);

private:
    double value_ = 0;
    QString text_;
    QStringList currency_;
};
