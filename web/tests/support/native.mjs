// The desktop's side of a comparison: the same session of events played natively through the
// chart library (tests/web/ReplayEvents.cpp), giving the chart file and the page the desktop
// window would write.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const kReplay = process.env.QUORL_REPLAY_EVENTS;

// `events`: lines as replay_events reads them ("key 90", "mouse 3 left 20", "lengthen",
// "song 髙橋" ...).
export function replayNatively(events) {
    if (!kReplay || !fs.existsSync(kReplay))
        throw new Error(`the native replay tool is missing (${kReplay}): the test web.NativeReplayEventsBuilds builds it`);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorl-native-"));
    try {
        const eventsFile = path.join(folder, "events.txt");
        fs.writeFileSync(eventsFile, events.map((event) => `${event}\n`).join(""));
        try {
            execFileSync(kReplay, [eventsFile, path.join(folder, "chart.txt"), path.join(folder, "chart.html")], {stdio: "pipe"});
        } catch (error) {
            throw new Error(`replay_events failed: ${error.stderr}`, {cause: error});
        }
        return {chart: fs.readFileSync(path.join(folder, "chart.txt")), page: fs.readFileSync(path.join(folder, "chart.html"))};
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}
