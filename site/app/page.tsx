export default function Home() {
  return (
    <main>
      <h1>Zendrava</h1>
      <p>Hindi and English typing practice for Rajasthan exams.</p>
    </main>
  );
}
