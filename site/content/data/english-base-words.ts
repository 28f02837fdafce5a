// English base words in fifteen groups, one group per line. The first two
// groups use only the home-row letters. A few office words stand twice.
import { listOf } from "./list-of";

export const ENGLISH_BASE_WORDS: readonly string[] = listOf(`
a as ask add all fall hall dad sad lad lass glass flask salad flag gas has had half
shall jag lag sag ash dash flash slash gash hash
the be to of and in that have it for not on with he you do at this but his by from they
we say her she or an will my one would there their what so up out if about who get which
go me when make can like time no just him know take people into year your good some could
them see other than then now look only come its over think also back after use two how our
work first well way even new want because any these give day most us
office letter public order report record file note date form copy print table page line
state district village city road water power health school college office officer clerk
assistant junior senior board exam test speed typing paper result merit post notice
government department section order rule law court judge case hearing record
citizen service scheme budget tax bank account loan farmer crop rain river desert fort
palace temple market fair train station bus ticket travel tourist culture festival
computer keyboard mouse screen file folder email internet network data system software
important correct careful clear simple quick daily regular accurate steady proper
`);
