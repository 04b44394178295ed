"""The bot's log: one JSON line a game minute (wallet, income, what was bought) and one line at
each milestone, the first time the save shows it. report.py reads these files."""
import json

COUNTERS = ["Counter_%d" % k for k in range(1, 7)]
OFFICES = ["Office_%d" % k for k in range(1, 6)]
CARDS = ["Scratchcard_%d" % k for k in range(1, 31)]
GUIDE_STAGES = ["新手引导", "研究引导", "乐透台引导", "办公室引导"]
# Save keys read once a minute for the milestones.
MILESTONE_KEYS = (["CounterUnlockLevel", "PipelineUnlockLevel", "TaskStateID", "FinishGuidance",
                   "LottoBegin"]
                  + ["GetOfficeLevel" + o for o in OFFICES]
                  + ["Scratchcard" + c for c in CARDS]
                  + ["GuideID" + g for g in GUIDE_STAGES])


def milestones_in(values):
    """The milestone names the stored values show reached: counter k, line k, each card kind,
    each office level, each task stage finished, each tutorial stage."""
    reached = set()
    for k in range(2, int(values.get("CounterUnlockLevel") or 1) + 1):
        reached.add("counter %d" % k)
    for k in range(2, int(values.get("PipelineUnlockLevel") or 1) + 1):
        reached.add("line %d" % k)
    for stage in range(1, int(values.get("TaskStateID") or 1)):
        reached.add("task stage %d" % stage)
    for c in CARDS:
        if values.get("Scratchcard" + c):
            reached.add("card " + c)
    for o in OFFICES:
        for level in range(1, int(values.get("GetOfficeLevel" + o) or 0) + 1):
            reached.add("%s level %d" % (o, level))
    for g in GUIDE_STAGES:
        if values.get("GuideID" + g):
            reached.add("tutorial " + g)
    if values.get("FinishGuidance"):
        reached.add("tutorial 新手引导")
    if values.get("LottoBegin"):
        reached.add("lotto stage")
    return reached


class Journal:
    def __init__(self, path, meta):
        self.file = open(path, "w", encoding="utf-8")
        self.reached = set()
        self.write(dict(meta, kind="start"))

    def write(self, record):
        self.file.write(json.dumps(record, ensure_ascii=False, sort_keys=True) + "\n")
        self.file.flush()

    def minute(self, t, money, diamonds, prestige, income, bought, **extra):
        self.write(dict(extra, kind="minute", t=round(t, 1), money=money, diamonds=diamonds,
                        prestige=prestige, income_per_min=round(income, 2), bought=bought))

    def check_milestones(self, t, values):
        new = sorted(milestones_in(values) - self.reached)
        for name in new:
            self.reached.add(name)
            self.write({"kind": "milestone", "t": round(t, 1), "name": name})
        return new

    def event(self, t, what, **extra):
        self.write(dict(extra, kind="event", t=round(t, 1), what=what))

    def close(self, **extra):
        self.write(dict(extra, kind="end"))
        self.file.close()
