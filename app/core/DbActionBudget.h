#pragma once

// A user action waits for a database that another program holds (a backup or
// sync tool) once, not once per statement: the statements run on a thread
// while one of these lives there share a single wait of at most its length.
// A budget made while another lives joins the outer one. Without a budget
// each statement waits as its connection says.
//
// Threads: the thread that made it; it must end there.
class DbActionBudget
{
public:
    static constexpr int kDefaultMs = 5000;

    explicit DbActionBudget(int ms = kDefaultMs);
    ~DbActionBudget();
    DbActionBudget(const DbActionBudget &) = delete;
    DbActionBudget &operator=(const DbActionBudget &) = delete;

    // The wait left to the calling thread's next statement, 0 once spent;
    // -1 when no budget lives on this thread.
    static int remainingMs();
};
