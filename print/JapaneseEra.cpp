/*
 * Finds a date's Japanese era name and its year in that era through one ICU table, built on the
 * first request. The table turns the date into a GMT instant at noon. It reads the era year from
 * the Japanese calendar and formats the era name with the "GGGG" pattern. The latest answer is
 * kept for the same date. If setup failed, every date gets an empty era.
 */
#include "print/JapaneseEra.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <optional>

namespace morvik {

namespace {

// ICU's calendars are costly to make; the preparers ask for one date again
// and again, and only the user-interface thread asks.
class EraTable {
public:
    EraTable()
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale("ja_JP@calendar=japanese");
        gregorian_ = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), status);
        // createInstance takes ownership of the zone it is given, so it receives a clone of the
        // shared GMT zone.
        japanese_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
        format_ = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"GGGG"), locale, status);
        // An error from any of the three constructions leaves japanese_ null, which eraOf treats
        // as no table.
        if (U_FAILURE(status) || !japanese_) {
            japanese_.reset();
            return;
        }
        // Without this the formatter would name the era of its default calendar, not the Japanese
        // one.
        format_->setCalendar(*japanese_);
    }

    JapaneseEra eraOf(QDate date)
    {
        if (!date.isValid() || !japanese_)
            return {};
        // The cache holds one entry, so repeated requests for the same date skip ICU entirely.
        if (last_ && lastDate_ == date)
            return *last_;
        UErrorCode status = U_ZERO_ERROR;
        // clear() drops fields left over from the previous date before the new ones are set.
        gregorian_->clear();
        // Noon, so no time-zone arithmetic can move the date.
        gregorian_->set(date.year(), date.month() - 1, date.day(), 12, 0);
        const UDate time = gregorian_->getTime(status);
        japanese_->setTime(time, status);
        const int year = japanese_->get(UCAL_YEAR, status);
        icu::UnicodeString name;
        format_->format(time, name);
        if (U_FAILURE(status))
            return {};
        // The UTF-16 buffer is copied into the QString, so the result does not depend on name.
        JapaneseEra era{QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length()), year};
        // Only successful results reach the cache, so a failing date is computed again on each
        // request.
        last_ = era;
        lastDate_ = date;
        return era;
    }

private:
    std::unique_ptr<icu::GregorianCalendar> gregorian_;
    std::unique_ptr<icu::Calendar> japanese_;
    std::unique_ptr<icu::SimpleDateFormat> format_;
    std::optional<JapaneseEra> last_;
    QDate lastDate_;
};

} // namespace

JapaneseEra japaneseEraOf(QDate date)
{
    // Built on the first call and kept for the program's life. Its one-entry cache is shared by
    // every call.
    static EraTable table;
    return table.eraOf(date);
}

} // namespace morvik
