// Exam-style English paragraphs: letters, commas and full stops only.
import type { Passage } from "../types";

export const ENGLISH_PASSAGES: readonly Passage[] = [
  {
    title: "Computers in Public Offices",
    text:
      "Computers have changed the way public offices work in our country. Files that once took weeks to move from one desk to another can now be sent to any district in a few seconds. Government departments keep their records safely on computers, and citizens can check the status of an application from their homes. For this reason, every clerk and assistant in a government office is expected to type quickly and correctly in both Hindi and English. A typing test is now a part of almost every recruitment exam. The candidate must type a given passage within a fixed time, and marks are given only for correct words. Regular practice, a good posture and close attention to accuracy help a candidate to pass this test with confidence.",
  },
  {
    title: "The Land of Rajasthan",
    text:
      "Rajasthan is the largest state of India by area. Its western part is covered by the Thar Desert, where sand dunes stretch as far as the eye can see. The Aravalli hills, among the oldest mountains in the world, run across the state from the southwest to the northeast. Rajasthan is famous for its forts, palaces and colourful festivals, which attract tourists from all over the world. Jaipur, the capital, is known as the Pink City, while Udaipur is called the City of Lakes. The people of the state are known for their courage, their music and their warm welcome to guests. Farming and animal rearing are the main sources of income in the villages, although water is scarce in the desert.",
  },
  {
    title: "Saving Water",
    text:
      "Water is the most precious gift of nature, and life on earth is not possible without it. In a dry state like Rajasthan, where rainfall is low and uncertain, every drop of water has great value. For centuries, the people of the desert have collected rainwater in stepwells, ponds and underground tanks. These old methods are still useful today, when the level of ground water is falling year after year. We waste a lot of water in our homes through leaking taps, open pipes and careless habits. Simple steps, such as closing the tap while brushing and reusing water for plants, can save many litres of water every day. If each family saves a little water, the whole village and the whole country will benefit.",
  },
  {
    title: "The Value of Education",
    text:
      "Education is the key to a better and happier life. It opens the mind, builds character and gives a person the knowledge and skills needed to earn an honest living. An educated citizen understands rights and duties and takes part in the progress of the nation. The government runs many schemes to send every child to school, especially girls in rural and remote areas. Free books, meals at school and scholarships help poor families to keep their children in class until they finish their studies. Learning does not end at school, because a wise person keeps learning throughout life. A society that values learning grows strong, peaceful and prosperous.",
  },
  {
    title: "Health and Daily Habits",
    text:
      "Good health is the real wealth of a person, and it depends on the habits we follow every day. Waking up early, taking a walk in the fresh morning air and doing some light exercise keep the body active and the mind alert. A balanced diet of grains, pulses, green vegetables, fruit and milk gives the body all the strength it needs. Those who sit at a desk for long hours, such as clerks and typists, should stretch their back and shoulders and rest their eyes after every hour of work. Enough sleep at night is as important as good food and regular exercise. If we keep these simple habits, we can stay away from many diseases and enjoy a happy and useful life.",
  },
  {
    title: "Indian Railways",
    text:
      "Indian Railways is one of the largest railway networks in the world. It carries millions of passengers and a huge amount of goods across the length and breadth of the country every day. Trains connect big cities with small towns and remote villages, and they provide a cheap and safe way to travel. The railways also employ a large number of people in different jobs, from drivers and guards to clerks and engineers. Today, tickets can be booked on the internet or through a mobile phone, which saves time and effort. Fast new trains, clean stations and better services are making rail travel more comfortable for every passenger.",
  },
];
