/*
 * Reads a saved amount only when its key has a row of the amount form, and lets a caller check a
 * key without knowing its form. Check sends amount keys through ReadAmount and leaves the others
 * to CheckPlain.
 */
#include "economy/StoredAmount.h"

#include <string>

#include "economy/BigAmount.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace zorbel::StoredValues {

BigAmount ReadAmount(std::string_view key) {
    const Declared d = Find(key);
    if (!d.row || d.row->form != SavedForm::Amount) {
        LogError("Saved key \"" + std::string(key) +
                 "\" is read as an amount but has no such row among the saved keys; read as "
                 "absent");
        return BigAmount::Zero();
    }
    BigAmount amount;
    if (!Platform::HasStore()) return amount;
    const std::string text = Platform::Store().GetString(key, "");
    if (text.empty()) {
        if (HoldsIntegerNotText(key)) {
            ReportIntegerForText(key, "amount");
            Platform::Store().SetString(key, amount.ToString());
        }
        return amount;
    }
    const bool readable = BigAmount::TryParse(text, amount);
    if (readable && !(amount < BigAmount::Zero())) return amount;
    LogError("Saved amount under \"" + std::string(key) + "\" is " +
             (readable ? "negative" : "unreadable") + " (\"" + text + "\"); read as zero");
    // A text such as -5 parses, so amount holds the negative number until it is reset here for
    // both the save and the return.
    amount = BigAmount::Zero();
    Platform::Store().SetString(key, amount.ToString());
    return amount;
}

bool Check(std::string_view key) {
    const Declared d = Find(key);
    if (d.row && d.row->form == SavedForm::Amount) {
        // Run for its mending alone; the amount is dropped.
        ReadAmount(key);
        return true;
    }
    return CheckPlain(key);
}

}  // namespace zorbel::StoredValues
