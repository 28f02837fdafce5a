import { HomePage } from "@/frame/home/HomePage";

export default function Home() {
  return <HomePage />;
}
