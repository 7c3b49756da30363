/*
 * Checks the OK button of the cheque's date dialog on a dataset in memory: the chosen date reaches
 * the record only while that record is being edited, and the dialog closes either way.
 */
#include "credits/U_DataMovimentoCheque.h"
#include "platform/db/memdataset.h"
#include "platform/ui/editors.h"

#include <gtest/gtest.h>

using namespace skorv;

namespace {

// The cheque item the caller is editing: one row with its movement date.
struct ItemCheque {
    db::MemDataSet linha;
    // Ends with a post, so the row is stored and no longer in edit state; a test that expects a
    // change must call edit() itself.
    ItemCheque()
    {
        linha.addFieldDef(QStringLiteral("DATA"), db::FieldType::Date);
        linha.createDataSet();
        linha.append();
        linha.fieldByName(QStringLiteral("DATA")).setAsDate(QDate(2024, 11, 4));
        linha.post();
    }
    QDate data() { return linha.fieldByName(QStringLiteral("DATA")).asDate(); }
};

TEST(DataMovimentoCheque, OkWritesTheDateIntoTheRecordBeingEdited)
{
    ItemCheque item;
    TF_DataMovimentoCheque dialogo;
    dialogo.Registro = &item.linha;
    dialogo.DATA->setDate(QDate(2024, 11, 18));
    item.linha.edit();
    dialogo.show();
    dialogo.B_OKClick(nullptr);
    EXPECT_EQ(item.data(), QDate(2024, 11, 18));
    EXPECT_FALSE(dialogo.isVisible());
}

TEST(DataMovimentoCheque, ARecordNotBeingEditedKeepsItsDateAndTheDialogStillCloses)
{
    ItemCheque item;
    TF_DataMovimentoCheque dialogo;
    dialogo.Registro = &item.linha;
    dialogo.DATA->setDate(QDate(2024, 11, 18));
    dialogo.show();
    EXPECT_NO_THROW(dialogo.B_OKClick(nullptr));
    // Still the date set by ItemCheque, not the 18th chosen in the dialog.
    EXPECT_EQ(item.data(), QDate(2024, 11, 4));
    EXPECT_FALSE(dialogo.isVisible());
}

} // namespace
