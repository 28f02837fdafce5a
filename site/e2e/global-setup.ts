// Starts build/shell/zendrava-testserver on a free loopback port for the whole run and hands
// its address to the workers through ZV_BASE_URL.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";

const server = fileURLToPath(new URL("../../build/shell/zendrava-testserver", import.meta.url));

export default async function globalSetup(): Promise<() => Promise<void>> {
  if (!existsSync(server)) {
    throw new Error(`${server} is missing: build the shell first (make shell, from the repository root)`);
  }
  const child = spawn(server, ["0"], { stdio: ["ignore", "pipe", "inherit"] });
  const baseURL = await new Promise<string>((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error("the test server did not start within 10 s")), 10_000);
    child.stdout.on("data", (chunk: Buffer) => {
      seen += chunk.toString();
      const match = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolve(match[1]);
      }
    });
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`the test server ended at start (exit ${code})`));
    });
  });
  child.removeAllListeners("exit");
  process.env.ZV_BASE_URL = baseURL;
  return async () => {
    child.kill("SIGTERM");
  };
}
