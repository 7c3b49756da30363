/*
 * Checks how data-bound controls load a field, put its record into edit state and write the user's
 * choice or text back. Nearly every test starts from Registro, one posted record in memory, and
 * attaches controls to its fields with liga. A choice in a check box, radio group or combo box is
 * stored at once, while typed text waits in the control until commitValue. Other tests refuse the
 * edit, leave the control without a field, or feed it values that do not convert. The record and
 * any list source are declared before the controls so that they outlive them.
 */
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/guard.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

// One record in memory behind a data source, in browse state.
struct Registro {
    // Declared ahead of the source that points to it, so the source is destroyed first.
    db::MemDataSet ds;
    DataSource source{QStringLiteral("DS"), nullptr, &ds};

    // The starting values matter to the tests: TIPO "B" is the second of the items A, B and C, and
    // CODIGO 2 is the second key of the lists used below. The final post ends the insert, so edit
    // state seen later comes from a control.
    Registro()
    {
        ds.addFieldDef(QStringLiteral("FLAG"), db::FieldType::String, 1);
        ds.addFieldDef(QStringLiteral("ATIVO"), db::FieldType::Boolean);
        ds.addFieldDef(QStringLiteral("TIPO"), db::FieldType::String, 10);
        ds.addFieldDef(QStringLiteral("CODIGO"), db::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("DATA"), db::FieldType::Date);
        ds.addFieldDef(QStringLiteral("HORA"), db::FieldType::Time);
        ds.addFieldDef(QStringLiteral("NOTA"), db::FieldType::Memo);
        ds.addFieldDef(QStringLiteral("DOCUMENTO"), db::FieldType::String, 20);
        ds.createDataSet();
        ds.append();
        campo("FLAG").setAsString(QStringLiteral("N"));
        campo("ATIVO").setAsBoolean(false);
        campo("TIPO").setAsString(QStringLiteral("B"));
        campo("CODIGO").setAsInteger(2);
        campo("DATA").setAsDate(QDate(2024, 1, 31));
        campo("HORA").setAsString(QStringLiteral("10:20:30"));
        campo("NOTA").setAsString(QStringLiteral("texto"));
        ds.post();
    }
    // Returns the live field of the current record, so a test reads what a control has just
    // stored, posted or not.
    db::Field& campo(const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)); }
    // Compares with Edit alone; the insert state of a record being appended does not count.
    bool editando() const { return ds.state() == db::DataSet::State::Edit; }
};

// Works with any control that has setDataSource and setDataField, whatever its base class. The
// control keeps referring to the record's source, so the record has to outlive it.
template <typename Control>
void liga(Control& control, Registro& r, const char* campo)
{
    control.setDataSource(&r.source);
    control.setDataField(QString::fromLatin1(campo));
}

// The radio button of a group with the given caption.
QRadioButton* botao(RadioGroup& grupo, const QString& caption)
{
    // Compares the whole caption and gives null if none matches. Callers pass the result straight
    // to a mouse click, so the caption must be one of the group's items.
    for (QRadioButton* b : grupo.findChildren<QRadioButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// How a control that stores a choice is refused: the data set may not enter
// edit state by itself, or the field is read-only.
enum class Recusa { SemAutoEdit, CampoSomenteLeitura };

// The two ways differ in reach: turning off autoEdit affects every control on the source, while
// read-only affects just the named field. A test with controls on two fields therefore has to set
// the second field itself.
void recusa(Registro& r, Recusa como, const char* campo)
{
    if (como == Recusa::SemAutoEdit)
        r.source.autoEdit = false;
    else
        r.campo(campo).setReadOnly(true);
}

} // namespace

TEST(DataControls, ACheckBoxStoresItsTwoValuesOrABoolean)
{
    Registro r;
    DBCheckBox texto(QStringLiteral("DBCheckBox1"), QStringLiteral("Flag"), nullptr);
    // A text field needs to be told which strings stand for the two states; the check box on the
    // Boolean field below is left without them.
    texto.ValueChecked = QStringLiteral("S");
    texto.ValueUnchecked = QStringLiteral("N");
    liga(texto, r, "FLAG");
    DBCheckBox logico(QStringLiteral("DBCheckBox2"), QStringLiteral("Ativo"), nullptr);
    liga(logico, r, "ATIVO");
    EXPECT_FALSE(texto.isChecked());

    // No call to edit() comes first: the click itself puts the data set into edit state and stores
    // "S".
    texto.click();
    EXPECT_TRUE(r.editando());
    EXPECT_EQ(r.campo("FLAG").asString(), QStringLiteral("S"));
    EXPECT_TRUE(texto.isChecked());
    logico.click();
    EXPECT_TRUE(r.campo("ATIVO").asBoolean());
    EXPECT_TRUE(logico.isChecked());
    texto.click();
    EXPECT_EQ(r.campo("FLAG").asString(), QStringLiteral("N"));
    EXPECT_FALSE(texto.isChecked());
}

TEST(DataControls, ARefusedChoiceShowsTheFieldAgain)
{
    // A fresh record and fresh controls for each way, so a refusal set up in one pass cannot
    // affect the other.
    for (Recusa como : {Recusa::SemAutoEdit, Recusa::CampoSomenteLeitura}) {
        SCOPED_TRACE(int(como));
        Registro r;
        DBCheckBox check(QStringLiteral("DBCheckBox1"), QStringLiteral("Flag"), nullptr);
        check.ValueChecked = QStringLiteral("S");
        liga(check, r, "FLAG");
        DBRadioGroup radio(QStringLiteral("DBRadioGroup1"), QStringLiteral("Tipo"), nullptr);
        radio.setItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        liga(radio, r, "TIPO");
        DBComboBox combo(QStringLiteral("DBComboBox1"), nullptr);
        combo.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        liga(combo, r, "TIPO");
        recusa(r, como, "TIPO");
        // The call above made TIPO alone read-only, and the check box is bound to FLAG.
        if (como == Recusa::CampoSomenteLeitura)
            r.campo("FLAG").setReadOnly(true);
        // The qualified call runs QWidget's show, whatever the control declares under that name.
        // Showing lays out the buttons, which the mouse click below needs.
        radio.QWidget::show();
        // Both start at index 1 for "B". Without this check, a control that never loaded the field
        // could be mistaken for one that went back to it.
        ASSERT_EQ(radio.itemIndex(), 1);
        ASSERT_EQ(combo.currentIndex(), 1);

        check.click();
        QTest::mouseClick(botao(radio, QStringLiteral("C")), Qt::LeftButton);
        combo.setCurrentIndex(0);
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test
        // emits it to stand for the user's pick.
        emit combo.activated(0);

        EXPECT_FALSE(r.editando());
        EXPECT_EQ(r.campo("FLAG").asString(), QStringLiteral("N"));
        EXPECT_EQ(r.campo("TIPO").asString(), QStringLiteral("B"));
        EXPECT_FALSE(check.isChecked());
        // The click chose C and the combo was moved to A, so index 1 on both means they read the
        // field again after the refusal.
        EXPECT_EQ(radio.itemIndex(), 1);
        EXPECT_EQ(combo.currentIndex(), 1);
    }
}

TEST(DataControls, RadioGroupAndComboBoxStoreTheChosenItem)
{
    Registro r;
    DBRadioGroup porTexto(QStringLiteral("DBRadioGroup1"), QStringLiteral("Tipo"), nullptr);
    porTexto.setItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    liga(porTexto, r, "TIPO");
    DBRadioGroup porValor(QStringLiteral("DBRadioGroup2"), QStringLiteral("Codigo"), nullptr);
    porValor.setItems({QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Três")});
    // With values set, the captions are for display and the value at the same position is stored:
    // "Três" writes 3. CODIGO starts at 2, so the group opens on index 1.
    porValor.setValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    liga(porValor, r, "CODIGO");
    DBComboBox combo(QStringLiteral("DBComboBox1"), nullptr);
    combo.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    liga(combo, r, "TIPO");
    porTexto.QWidget::show();
    porValor.QWidget::show();
    EXPECT_EQ(porValor.itemIndex(), 1);

    int cliques = 0;
    porTexto.OnClick = [&](QObject*) { ++cliques; };
    QTest::mouseClick(botao(porTexto, QStringLiteral("C")), Qt::LeftButton);
    EXPECT_TRUE(r.editando());
    EXPECT_EQ(r.campo("TIPO").asString(), QStringLiteral("C"));
    EXPECT_EQ(cliques, 1);
    // The combo box was not touched. It follows because it is bound to the same field as the radio
    // group.
    EXPECT_EQ(combo.currentText(), QStringLiteral("C"));

    QTest::mouseClick(botao(porValor, QStringLiteral("Três")), Qt::LeftButton);
    EXPECT_EQ(r.campo("CODIGO").asString(), QStringLiteral("3"));

    combo.setCurrentIndex(0);
    emit combo.activated(0);
    EXPECT_EQ(r.campo("TIPO").asString(), QStringLiteral("A"));
    // The same holds in the other direction: a pick in the combo box moves the radio group to A.
    EXPECT_EQ(porTexto.itemIndex(), 0);
}

TEST(DataControls, ALookupComboBoxStoresTheKeyOfTheChosenRecord)
{
    Registro r;
    db::MemDataSet lista;
    lista.addFieldDef(QStringLiteral("ID"), db::FieldType::Integer);
    lista.addFieldDef(QStringLiteral("NOME"), db::FieldType::String, 20);
    lista.createDataSet();
    for (const auto& [id, nome] : {std::pair{1, "Um"}, std::pair{2, "Dois"}, std::pair{3, "Três"}}) {
        lista.append();
        lista.fieldByName(QStringLiteral("ID")).setAsInteger(id);
        lista.fieldByName(QStringLiteral("NOME")).setAsString(QString::fromUtf8(nome));
        lista.post();
    }
    // Sits between the list and the combo box in declaration order, so the combo box goes first,
    // then this source, then the data set it reads.
    DataSource fonteLista(QStringLiteral("DSLista"), nullptr, &lista);
    DBLookupComboBox combo(QStringLiteral("DBLookupComboBox1"), nullptr);
    liga(combo, r, "CODIGO");
    combo.setKeyField(QStringLiteral("ID"));
    combo.setListField(QStringLiteral("NOME"));
    combo.setListSource(&fonteLista);
    ASSERT_EQ(combo.count(), 3);
    // The combo box finds the field's 2 among the ID values and shows the NOME of that row.
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dois"));

    // Row index 2 is the record with ID 3, so index and key differ and storing the index by
    // mistake would show.
    combo.setCurrentIndex(2);
    emit combo.activated(2);
    EXPECT_TRUE(r.editando());
    EXPECT_EQ(r.campo("CODIGO").asString(), QStringLiteral("3"));
    EXPECT_EQ(combo.keyValue().toInt(), 3);

    // Cancelling drops the stored 3 and brings CODIGO back to 2. The refusal below then starts
    // from a record that is not being edited.
    r.ds.cancel();
    r.campo("CODIGO").setReadOnly(true);
    combo.setCurrentIndex(0);
    emit combo.activated(0);
    EXPECT_EQ(r.campo("CODIGO").asString(), QStringLiteral("2"));
    // Row 0 would have stored 1. The read-only field keeps 2, and the text returns to the entry
    // for that key.
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dois"));
}

TEST(DataControls, ALookupComboBoxListsTwoColumnsAndStoresBeforeItsChangeHandler)
{
    Registro r;
    db::MemDataSet lista;
    lista.addFieldDef(QStringLiteral("CODIGO"), db::FieldType::String, 3);
    lista.addFieldDef(QStringLiteral("DESCRICAO"), db::FieldType::String, 30);
    lista.createDataSet();
    for (const auto& [codigo, descricao] : {std::pair{"CC", "Crédito em conta"}, std::pair{"DOC", "DOC"}}) {
        lista.append();
        lista.fieldByName(QStringLiteral("CODIGO")).setAsString(QString::fromUtf8(codigo));
        lista.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QString::fromUtf8(descricao));
        lista.post();
    }
    DataSource fonteLista(QStringLiteral("DSLista"), nullptr, &lista);
    DBLookupComboBox combo(QStringLiteral("cmbSafraModalidade"), nullptr);
    liga(combo, r, "TIPO");
    combo.setKeyField(QStringLiteral("CODIGO"));
    // The semicolon separates two columns for the list. Column numbers count from 0, so shown
    // field 1 puts DESCRICAO in the closed box.
    combo.setListField(QStringLiteral("CODIGO;DESCRICAO"));
    combo.setShownField(1);
    combo.setListSource(&fonteLista);
    ASSERT_EQ(combo.model()->columnCount(), 2);
    EXPECT_EQ(combo.model()->index(0, 0).data().toString(), QStringLiteral("CC"));
    EXPECT_EQ(combo.model()->index(0, 1).data().toString(), QStringLiteral("Crédito em conta"));

    QString visto;
    // Takes both values at the moment of the call. TIPO holds "B" beforehand, so a handler that
    // ran before the store would record that instead of "CC".
    combo.OnChange = [&](QObject*) { visto = r.campo("TIPO").asString() + u'|' + combo.currentText(); };
    combo.setCurrentIndex(0);
    emit combo.activated(0);
    EXPECT_EQ(visto, QStringLiteral("CC|Crédito em conta")) << "the handler reads the new key and sees the description";
    EXPECT_EQ(combo.keyValue().toString(), QStringLiteral("CC"));
}

TEST(DataControls, AMemoPutsItsCaretWhereAKeyHandlerWantsIt)
{
    Memo memo(QStringLiteral("memoChave"), nullptr);
    memo.setPlainText(QStringLiteral("5"));
    memo.setSelStart(0);
    EXPECT_EQ(memo.SelStart(), 0);
    memo.setPlainText(QStringLiteral("+555"));
    memo.setSelStart(99);
    EXPECT_EQ(memo.SelStart(), 4) << "past the end stops at the end";
    memo.setMaxLength(5);
    // The text has 4 characters and the limit is 5, so of "12" just the "1" fits. It goes in at
    // the caret, which was stopped at the end.
    memo.insertPlainText(QStringLiteral("12"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("+5551"));
}

TEST(DataControls, AnUnboundLookupComboBoxKeepsItsChoiceAcrossReloads)
{
    db::MemDataSet lista;
    lista.addFieldDef(QStringLiteral("ID"), db::FieldType::Float);
    lista.addFieldDef(QStringLiteral("NOME"), db::FieldType::String, 20);
    lista.createDataSet();
    // The first key is 0 on purpose: it has to count as a real key and not as the absence of a
    // choice.
    for (const auto& [id, nome] : {std::pair{0, "<Todas>"}, std::pair{1, "Um"}, std::pair{2, "Dois"}}) {
        lista.append();
        lista.fieldByName(QStringLiteral("ID")).setAsFloat(id);
        lista.fieldByName(QStringLiteral("NOME")).setAsString(QString::fromUtf8(nome));
        lista.post();
    }
    DataSource fonteLista(QStringLiteral("DSLista"), nullptr, &lista);
    DBLookupComboBox combo(QStringLiteral("Combo_Empresa"), nullptr);
    combo.setKeyField(QStringLiteral("ID"));
    combo.setListField(QStringLiteral("NOME"));
    combo.setListSource(&fonteLista);
    // Loading the list selects nothing by itself; the combo box stays at -1 until a key is set or
    // picked.
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setKeyValue(0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("<Todas>"));
    combo.setCurrentIndex(2);
    emit combo.activated(2);
    EXPECT_EQ(combo.keyValue().toInt(), 2);
    // Without a field to read from, the choice has to be found again by its key, 2, once the list
    // is rebuilt.
    combo.reloadList();
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dois")) << "the user's choice survives a reload";
    // No row has key 99, so the selection is cleared and keyValue reads null instead of returning
    // the 99.
    combo.setKeyValue(99);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(combo.keyValue().isNull());
}

TEST(DataControls, WithoutAFieldTheControlsKeepWhatTheUserChose)
{
    DBCheckBox check(QStringLiteral("DBCheckBox1"), QStringLiteral("Flag"), nullptr);
    // With no field bound there is nothing to load back, so the click has to stand as in an
    // ordinary check box. The radio group and the combo box below follow the same rule.
    check.click();
    EXPECT_TRUE(check.isChecked());

    DBRadioGroup radio(QStringLiteral("DBRadioGroup1"), QStringLiteral("Tipo"), nullptr);
    radio.setItems({QStringLiteral("A"), QStringLiteral("B")});
    radio.QWidget::show();
    QTest::mouseClick(botao(radio, QStringLiteral("B")), Qt::LeftButton);
    EXPECT_EQ(radio.itemIndex(), 1);

    DBComboBox combo(QStringLiteral("DBComboBox1"), nullptr);
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    combo.setCurrentIndex(1);
    emit combo.activated(1);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(DataControls, TypingPutsTheRecordInEditUnlessTheFieldRefuses)
{
    Registro r;
    DBEdit edit(QStringLiteral("DBEdit1"), nullptr);
    liga(edit, r, "TIPO");
    DBMemo memo(QStringLiteral("DBMemo1"), nullptr);
    liga(memo, r, "NOTA");
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("texto"));

    QTest::keyClicks(&edit, QStringLiteral("X"));
    EXPECT_TRUE(r.editando());
    // The first keystroke opens the record for editing and marks the link as modified. The field
    // itself gets the text when commitValue runs, which also clears the mark.
    EXPECT_TRUE(edit.link->modified);
    edit.commitValue();
    EXPECT_EQ(r.campo("TIPO").asString(), QStringLiteral("BX"));
    EXPECT_FALSE(edit.link->modified);

    // The caret is moved past "texto" so that the typed part is added after it.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral(" novo"));
    EXPECT_TRUE(memo.link->modified);
    memo.commitValue();
    EXPECT_EQ(r.campo("NOTA").asString(), QStringLiteral("texto novo"));
    // Back to browse state, so that the checks below can tell whether typing opened the record
    // again.
    r.ds.post();

    r.source.autoEdit = false;
    QTest::keyClicks(&edit, QStringLiteral("Y"));
    EXPECT_FALSE(r.editando());
    EXPECT_FALSE(edit.link->modified);
    // A refused key does not reach the text: Y is missing and nothing is left to commit.
    EXPECT_EQ(edit.text(), QStringLiteral("BX"));
    QTest::keyClicks(&memo, QStringLiteral("!"));
    EXPECT_FALSE(memo.link->modified);
    EXPECT_FALSE(r.editando());
}

// A label (like a grid cell) shows a masked text field as its editor does,
// while the field keeps the text the mask stores.
TEST(DataControls, AMaskedTextFieldReadsAlikeInItsEditorAndALabel)
{
    // In an edit mask the part after the first semicolon says whether the literals are stored:
    // with 0 the value is bare digits, with 1 it includes the slashes. The shorter values leave
    // places of the mask unfilled, where editor and label could most easily differ.
    const struct {
        const char* mask;
        const char* value;
    } casos[] = {
        {"999999/99;0", "00010124"},
        {"99.999.999/9999-99;0;_", "12345678000190"},
        {"99.999.999/9999-99;0;_", "1234567800"},
        {"!99/99/9999;1;_", "31/01/2024"},
        {"!99/99/9999;1;_", "31/01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.value);
        Registro r;
        db::Field& documento = r.campo("DOCUMENTO");
        documento.setEditMask(QString::fromLatin1(c.mask));
        // A field can be written only while its record is being edited; the post then gives both
        // controls a stored value to load.
        r.ds.edit();
        documento.setAsString(QString::fromLatin1(c.value));
        r.ds.post();
        DBEdit edit(QStringLiteral("DBEdit1"), nullptr);
        liga(edit, r, "DOCUMENTO");
        DBText label(QStringLiteral("DBText1"), nullptr);
        liga(label, r, "DOCUMENTO");
        // displayText is what the editor has on screen, mask included, so it is the right side to
        // compare with a label.
        EXPECT_EQ(label.text(), edit.displayText());
        EXPECT_EQ(documento.asString(), QString::fromLatin1(c.value));
    }
}

TEST(DataControls, DateAndTimeEditorsTreatAnUntypedMaskAsEmpty)
{
    Registro r;
    DBDateEdit data(QStringLiteral("DBDateEdit1"), nullptr);
    liga(data, r, "DATA");
    DBTimeEdit hora(QStringLiteral("DBTimeEdit1"), nullptr);
    liga(hora, r, "HORA");
    EXPECT_EQ(data.text(), QStringLiteral("31/01/2024"));
    EXPECT_EQ(hora.text(), QStringLiteral("10:20:30"));

    // The list type is spelled out because the two pointers have different types, from which the
    // loop could not deduce a common one.
    for (DBEdit* e : std::initializer_list<DBEdit*>{&data, &hora}) {
        e->selectAll();
        // Deleting everything leaves just the separators of the mask in the editor. Committing
        // that has to store null, not fail as an invalid date or time.
        QTest::keyClick(e, Qt::Key_Delete);
        e->commitValue();
    }
    EXPECT_TRUE(r.campo("DATA").isNull());
    EXPECT_TRUE(r.campo("HORA").isNull());

    data.selectAll();
    // Digits alone are enough, as the mask supplies the slashes: 01022025 reads as 01/02/2025, day
    // first, which is 1 February.
    QTest::keyClicks(&data, QStringLiteral("01022025"));
    data.commitValue();
    EXPECT_EQ(r.campo("DATA").value().toDate(), QDate(2025, 2, 1));

    DateEdit d(QStringLiteral("DateEdit1"), nullptr);
    TimeEdit t(QStringLiteral("TimeEdit1"), nullptr);
    // Without a value the editors return an invalid QDate and QTime, so callers have to test
    // isValid() before using them.
    EXPECT_FALSE(d.date().isValid());
    EXPECT_FALSE(t.time().isValid());
    d.setDate(QDate(2024, 2, 29));
    t.setTime(QTime(23, 59, 58));
    EXPECT_EQ(d.text(), QStringLiteral("29/02/2024"));
    EXPECT_EQ(d.date(), QDate(2024, 2, 29));
    EXPECT_EQ(t.time(), QTime(23, 59, 58));
    // Both texts fit the digit pattern but name no real day or hour. Setting them is accepted, and
    // the error comes when the value is committed.
    d.setText(QStringLiteral("31/02/2024"));
    t.setText(QStringLiteral("25:00:00"));
    EXPECT_THROW(d.commitValue(), EConvertError);
    EXPECT_THROW(t.commitValue(), EConvertError);
}
