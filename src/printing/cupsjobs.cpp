// The jobs of a CUPS queue.
#include "cupsjobs.h"

#include <algorithm>
#include <cups/cups.h>

namespace printing {

namespace {

// The jobs of this user on the queue, finished ones included, freed when it goes.
class Jobs
{
public:
    explicit Jobs(const QString &queue)
        : m_count(cupsGetJobs2(
            CUPS_HTTP_DEFAULT, &m_jobs, queue.toLocal8Bit().constData(), 1, CUPS_WHICHJOBS_ALL))
    { }
    ~Jobs() { cupsFreeJobs(m_count, m_jobs); }
    Jobs(const Jobs &) = delete;
    Jobs &operator=(const Jobs &) = delete;

    const cups_job_t *begin() const { return m_jobs; }
    const cups_job_t *end() const { return m_jobs + (m_count > 0 ? m_count : 0); }

private:
    cups_job_t *m_jobs = nullptr;
    int m_count = 0;
};

} // namespace

int newestJob(const QString &queue)
{
    int newest = 0;
    for (const cups_job_t &job : Jobs(queue))
        newest = std::max(newest, job.id);
    return newest;
}

bool queueTookJobAfter(const QString &queue, int newestBefore)
{
    for (const cups_job_t &job : Jobs(queue)) {
        if (job.id > newestBefore && job.state != IPP_JSTATE_ABORTED
            && job.state != IPP_JSTATE_CANCELED)
            return true;
    }
    return false;
}

} // namespace printing
