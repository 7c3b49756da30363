/*
 * Checks payment files of 240-byte records by reading their bytes back. The comparison walks two
 * files side by side and stops at the first difference, asking the caller's layout which field
 * lies there; the structure check walks one file and gathers its faults without stopping. Both
 * carry the modality from a lote header to the records after it, so records must be visited in
 * file order. Where amounts and totals stand comes from functions the caller passes in.
 */
#include "tests/remittance/cnab240_arquivo.h"

namespace cnab240_teste {

namespace {

// Only the single empty piece after the final line feed is dropped, so a blank line elsewhere
// stays and gets reported. Carriage returns are kept for the caller to check.
QList<QByteArray> Linhas(const QByteArray& arquivo)
{
    QList<QByteArray> linhas = arquivo.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// inicio counts from 1, as the layouts do: Numero(l, 18, 6) reads the bytes at indexes 17 to 22.
// An unreadable field gives -1, which no record count can equal.
qint64 Numero(const QByteArray& linha, int inicio, int tamanho)
{
    bool ok = false;
    const qint64 n = linha.mid(inicio - 1, tamanho).toLongLong(&ok);
    return ok ? n : -1;
}

} // namespace

QString Diferenca(const QByteArray& esperado, const QByteArray& obtido, const LeiauteDaLinha& leiaute)
{
    if (esperado == obtido)
        return {};
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = obtido.split('\n');
    QString modalidade;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray la = i < a.size() ? a[i] : QByteArray();
        const QByteArray lb = i < b.size() ? b[i] : QByteArray();
        // Has to run before equal lines are skipped: an identical lote header still sets the
        // modality for the records that follow it.
        if (la.size() > 13 && la[7] == '1')
            modalidade = QString::fromLatin1(la.mid(11, 2));
        if (la == lb)
            continue;
        qsizetype c = 0;
        while (c < la.size() && c < lb.size() && la[c] == lb[c])
            ++c;
        QString campo = QStringLiteral("?");
        // A field with first 18 and width 6 covers columns 18 to 23. A column that lies in no
        // field keeps the "?".
        for (const Field& f : leiaute(la, modalidade))
            if (c + 1 >= f.first && c + 1 < f.first + f.width)
                campo = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
        return QStringLiteral("record %1, column %2 (field %3):\n expected [%4]\n      got [%5]")
            .arg(i + 1)
            .arg(c + 1)
            .arg(campo, QString::fromLatin1(la.mid(c, 40)), QString::fromLatin1(lb.mid(c, 40)));
    }
    // Reached when the files differ only in a final line feed: "A\n" splits into one piece more
    // than "A", but that piece is empty and compares equal to the absent one.
    return QStringLiteral("files differ");
}

bool SegmentoJ52(const QByteArray& linha)
{
    return linha.size() > 19 && linha[13] == 'J' && linha.mid(17, 2) == "52";
}

QStringList FalhasEstrutura(const QByteArray& arquivo, const Totais& totais)
{
    QStringList falhas;
    const QList<QByteArray> cruas = Linhas(arquivo);
    QList<QByteArray> linhas;
    for (qsizetype i = 0; i < cruas.size(); ++i) {
        QByteArray l = cruas[i];
        if (!l.endsWith('\r'))
            falhas << QStringLiteral("line %1 does not end with CR LF").arg(i + 1);
        else
            l.chop(1);
        if (l.size() != 240)
            falhas << QStringLiteral("line %1 has %2 bytes").arg(i + 1).arg(l.size());
        linhas << l;
    }
    if (linhas.isEmpty())
        return falhas << QStringLiteral("empty file");

    int lotes = 0;
    int linhasDoLote = 0;
    qint64 somaDoLote = 0;
    qint64 ultimaSequencia = 0;
    QString modalidade;
    QByteArray numeroLote;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QByteArray& l = linhas[i];
        const QString onde = QStringLiteral("line %1: ").arg(i + 1);
        // A line too short to hold a type becomes '?' and lands in the default case, so l[7] is
        // not read past its end.
        switch (l.size() > 8 ? l[7] : '?') {
        case '0':
            if (i != 0)
                falhas << onde + QStringLiteral("file header inside the file");
            break;
        case '1':
            ++lotes;
            // The header counts as the first record and the trailer as the last: with three
            // details between them the trailer must say 5.
            linhasDoLote = 1;
            somaDoLote = 0;
            ultimaSequencia = 0;
            numeroLote = l.mid(3, 4);
            modalidade = QString::fromLatin1(l.mid(11, 2));
            if (Numero(l, 4, 4) != lotes)
                falhas << onde + QStringLiteral("lote number %1 where %2 was due").arg(QString::fromLatin1(numeroLote)).arg(lotes);
            break;
        case '3': {
            ++linhasDoLote;
            if (l.mid(3, 4) != numeroLote)
                falhas << onde + QStringLiteral("detail of lote %1 inside lote %2")
                                     .arg(QString::fromLatin1(l.mid(3, 4)), QString::fromLatin1(numeroLote));
            const qint64 sequencia = Numero(l, 9, 5);
            // Numbers 1, 1, 2 pass where the records of an item share their number, and fail
            // otherwise. Requiring a previous number above 0 keeps a lote from opening with 0.
            const bool segue = sequencia == ultimaSequencia + 1 || (totais.mesmaSequenciaPorItem && sequencia == ultimaSequencia
                                                                     && ultimaSequencia > 0);
            if (!segue)
                falhas << onde + QStringLiteral("sequence %1 after %2").arg(sequencia).arg(ultimaSequencia);
            // Taken over even when wrong, so one gap gives one message and not another for each
            // later record.
            ultimaSequencia = sequencia;
            if (const auto m = totais.detalhe(l, modalidade))
                somaDoLote += Numero(l, m->inicio, m->tamanho);
            break;
        }
        case '5': {
            ++linhasDoLote;
            const Montante posicaoTotalLote = totais.trailerLote(modalidade);
            if (Numero(l, 18, 6) != linhasDoLote)
                falhas << onde + QStringLiteral("lote trailer counts %1 records, the lote has %2")
                                     .arg(Numero(l, 18, 6))
                                     .arg(linhasDoLote);
            if (Numero(l, posicaoTotalLote.inicio, posicaoTotalLote.tamanho) != somaDoLote)
                falhas << onde + QStringLiteral("lote trailer sums %1, its records %2")
                                     .arg(Numero(l, posicaoTotalLote.inicio, posicaoTotalLote.tamanho))
                                     .arg(somaDoLote);
            break;
        }
        case '9':
            if (i != linhas.size() - 1)
                falhas << onde + QStringLiteral("file trailer before the end");
            if (Numero(l, 18, 6) != lotes)
                falhas << onde + QStringLiteral("file trailer counts %1 lotes, the file has %2").arg(Numero(l, 18, 6)).arg(lotes);
            // This count covers the whole file, with the file header and this trailer included.
            if (Numero(l, 24, 6) != linhas.size())
                falhas << onde + QStringLiteral("file trailer counts %1 records, the file has %2")
                                     .arg(Numero(l, 24, 6))
                                     .arg(linhas.size());
            break;
        default:
            falhas << onde + QStringLiteral("unknown record type");
        }
    }
    return falhas;
}

} // namespace cnab240_teste
