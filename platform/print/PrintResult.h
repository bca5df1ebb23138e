#pragma once

#include <QString>

namespace platform {

// How a print job ended. `message` is a whole Japanese sentence for the user
// whenever the job did not print (empty for Printed and Cancelled).
struct PrintResult {
    enum class Status {
        Printed,        // every chosen page went to the printer
        Cancelled,      // the view or the user cancelled before printing, or the
                        // user stopped the job after pagesPrinted pages, which
                        // were thrown away at the printer
        NothingToPrint, // the job has no page (page count 0), nothing was sent
        Failed,         // the printer refused the job; see message
    };

    Status status = Status::Cancelled;
    QString message;
    int pagesPrinted = 0;

    bool printed() const { return status == Status::Printed; }

    static PrintResult done(int pages) { return {Status::Printed, {}, pages}; }
    static PrintResult cancelled() { return {Status::Cancelled, {}, 0}; }
    static PrintResult stopped(int pagesDrawn) { return {Status::Cancelled, {}, pagesDrawn}; }
    static PrintResult nothing(const QString& why) { return {Status::NothingToPrint, why, 0}; }
    static PrintResult failed(const QString& why) { return {Status::Failed, why, 0}; }
};

} // namespace platform
