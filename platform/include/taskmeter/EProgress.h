#pragma once
// The host's progress object. It records what it is told (parts with share, title, needed
// and done steps, nesting) so that tests and q7host can show it, and answers canceled() from
// the N-th poll on when a cancel point is set (never by default), and from a stop request
// (EStopRequest: Ctrl-C) on. Every begun part and every title change is also written to the
// host log.

#include <corekit/EString.h>

#include <functional>
#include <vector>

class EProgress {
public:
    struct Part {
        EString title;       // title given at beginPart, changed by setTitle
        double share = 0;    // share of the enclosing part, in percent
        int depth = 0;       // 0 = a part of the progress object itself
        int neededSteps = 0; // last value given
        int steps = 0;       // steps made inside the part itself
        bool ended = false;
    };
    enum class Event { Begin, End, Step, Title, Cancel };
    using Observer = std::function<void(const EProgress&, Event)>;

    explicit EProgress(const EString& title = EString());
    virtual ~EProgress() = default;
    EProgress(const EProgress&) = delete;
    EProgress& operator=(const EProgress&) = delete;

    void beginPart(double share, const EString& title, int neededSteps = 0);
    void endPart();
    void setNeededSteps(int steps);
    void step(int steps = 1);
    void setTitle(const EString& title);
    void setNeededParts(int parts) { m_neededParts = parts; }
    // Counts the poll; true from the cancel point on, or once a stop was requested.
    bool canceled();

    // ---- recording
    const EString& getTitle() const { return m_title; }
    const std::vector<Part>& getParts() const { return m_parts; }
    // Title of the innermost open part ("" when none is open).
    EString getCurrentTitle() const;
    int getDepth() const { return static_cast<int>(m_open.size()); }
    int getNeededParts() const { return m_neededParts; }
    int getPollCount() const { return m_polls; }
    // Done fraction of the whole, 0..1, from the shares and steps of the open parts.
    double getFraction() const;

    // canceled() answers true from poll number n on (1 = the first poll); 0 = never.
    void setCancelAtPoll(int n) { m_cancelAt = n; }
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    struct Frame {
        size_t part;        // index into m_parts
        double base, span;  // position of the part in the whole, 0..1
        double childShares; // percent of the part given to child parts so far
    };
    void notify(Event e);

    EString m_title;
    std::vector<Part> m_parts;
    std::vector<Frame> m_open;
    double m_rootChildShares = 0;
    int m_neededParts = 0;
    int m_polls = 0;
    int m_cancelAt = 0;
    bool m_stopNotified = false;
    Observer m_observer;
};
