// Serves the built site on 127.0.0.1 for trying it out (scripts/dev web):
//   node web/serve.mjs SITE_FOLDER [PORT]
import path from "node:path";
import {serveSite} from "./tests/support/server.mjs";

const folder = path.resolve(process.argv[2] ?? "build-web/site");
const port = Number(process.argv[3] ?? 8080);
const site = await serveSite(folder, port);
console.log(`QuorltoHTML is at ${site.url} (Ctrl+C stops it)`);
