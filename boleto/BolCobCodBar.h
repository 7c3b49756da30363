#pragma once

#include <QImage>
#include <QString>

namespace skorv::boleto {

// One boleto barcode: the 44 digits, their typeable line and the bar picture.
class TBolCobCodBar {
public:
    QString Codigo;

    // "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE", cut out of
    // Codigo at fixed positions.
    QString LinhaDigitavel() const;

    // Interleaved 2 of 5 element widths, "1" wide and "0" narrow, from the
    // start "0000" to the stop "100", bars and spaces alternating from a bar;
    // "Erro" when Codigo holds a character that is not a digit.
    QString SequenciaBarras() const;

    // The bars drawn 50 pixels high, a narrow element 1 pixel and a wide one 3
    // (bars black, spaces white). For "Erro" a white picture as high as the
    // bars and LarguraErro pixels wide with the text "Erro" at its top left.
    QImage Imagem() const;

    static constexpr int AlturaBarras = 50;
    static constexpr int LarguraErro = 23;
    static constexpr int LarguraEstreita = 1;
    static constexpr int LarguraLarga = 3;
};

} // namespace skorv::boleto
